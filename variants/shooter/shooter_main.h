// The main routine that the gravity shooter and the free shooter share word
// for word: start-up, then one frame per iteration until Escape is held at
// the end of one. Waves of three enemies come from one side at an interval
// that shrinks from 300 frames to 58; now and then a ball appears; the
// interval is shown as a bare number. Each program's main calls it.
#pragma once

namespace variants {

[[noreturn]] void ShooterMain();

}  // namespace variants
