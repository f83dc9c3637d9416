#pragma once
// The processor's vector state at start-up.

// Starting the application leaves the upper halves of the AVX registers in use, and on many x86
// processors every plain SSE instruction after that runs several times slower (the coefficient
// engine's tests took 7 times as long, and so would the program's fittings and sweeps). Clearing
// them once the start's work is done restores the speed; it changes no result.
void ClearUpperVectorState();
