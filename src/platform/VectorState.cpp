/*
 * Issues vzeroupper on x86 builds, where the processor reports AVX.
 */
#include "VectorState.h"

void ClearUpperVectorState()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
#endif
}
