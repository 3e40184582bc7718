/*
 * Draws from the id range, so table ids must ascend without gaps.
 */
#include "data/modules/data_tools.h"

#include "engine/core/random.h"

namespace kelvario {

int DataTools::GetRandomDataId() const {
    return Rows().empty() ? 0 : Random::Range(Rows().front()->Id, Rows().back()->Id + 1);
}

}  // namespace kelvario
