#pragma once

#include "data/modules/data_base.h"
#include "data/rows/presentation_rows.h"

namespace kelvario {

// Keeps the table of guides loaded for the guide helper.
class DataGuide final : public TableModule<DRGuideItem> {};

}  // namespace kelvario
