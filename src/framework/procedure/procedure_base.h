#pragma once

#include "framework/fsm/fsm.h"

namespace kelvario {

// One stage of the game's life, from the splash to play. Procedures are the states of the ProcedureComponent's machine:
// they override the hooks of FsmState, move on with ChangeState<Next>() and pass values through Machine().
class ProcedureBase : public FsmState {};

}  // namespace kelvario
