/// Kill feel: the tick that counts kills in an endless run.
#pragma once

namespace SonsuzOldurmeHissi {

/// `elle` when the hand weapon made the kill.
void Oldu(bool elle);

}  // namespace SonsuzOldurmeHissi
