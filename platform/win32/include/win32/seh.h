// Structured exceptions and the floating-point control word.
//
// A hardware fault (SIGFPE, SIGSEGV, SIGBUS, SIGILL) of a thread that has a translator installed with
// _set_se_translator is handed to that translator with the Windows exception code; the translator
// throws a C++ exception, which unwinds out of the faulting code (built with -fnon-call-exceptions).
// Without a translator the signals keep their former handling. The record handed to the translator
// stays valid until the thread's next fault.
#pragma once

#include <win32/types.h>

#define EXCEPTION_ACCESS_VIOLATION 0xC0000005u
#define EXCEPTION_IN_PAGE_ERROR 0xC0000006u
#define EXCEPTION_INVALID_HANDLE 0xC0000008u
#define EXCEPTION_ILLEGAL_INSTRUCTION 0xC000001Du
#define EXCEPTION_NONCONTINUABLE_EXCEPTION 0xC0000025u
#define EXCEPTION_INVALID_DISPOSITION 0xC0000026u
#define EXCEPTION_ARRAY_BOUNDS_EXCEEDED 0xC000008Cu
#define EXCEPTION_FLT_DENORMAL_OPERAND 0xC000008Du
#define EXCEPTION_FLT_DIVIDE_BY_ZERO 0xC000008Eu
#define EXCEPTION_FLT_INEXACT_RESULT 0xC000008Fu
#define EXCEPTION_FLT_INVALID_OPERATION 0xC0000090u
#define EXCEPTION_FLT_OVERFLOW 0xC0000091u
#define EXCEPTION_FLT_STACK_CHECK 0xC0000092u
#define EXCEPTION_FLT_UNDERFLOW 0xC0000093u
#define EXCEPTION_INT_DIVIDE_BY_ZERO 0xC0000094u
#define EXCEPTION_INT_OVERFLOW 0xC0000095u
#define EXCEPTION_PRIV_INSTRUCTION 0xC0000096u
#define EXCEPTION_STACK_OVERFLOW 0xC00000FDu
#define EXCEPTION_DATATYPE_MISALIGNMENT 0x80000002u
#define EXCEPTION_BREAKPOINT 0x80000003u
#define EXCEPTION_SINGLE_STEP 0x80000004u
#define EXCEPTION_GUARD_PAGE 0x80000001u
#define CONTROL_C_EXIT 0xC000013Au
#define EXCEPTION_MAXIMUM_PARAMETERS 15

struct EXCEPTION_RECORD
{
    DWORD ExceptionCode;
    DWORD ExceptionFlags;
    EXCEPTION_RECORD* ExceptionRecord;
    PVOID ExceptionAddress;
    DWORD NumberParameters;
    ULONG_PTR ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS];
};
using PEXCEPTION_RECORD = EXCEPTION_RECORD*;

// ContextRecord points to the thread's saved machine context (a ucontext_t).
struct EXCEPTION_POINTERS
{
    PEXCEPTION_RECORD ExceptionRecord;
    PVOID ContextRecord;
};
using PEXCEPTION_POINTERS = EXCEPTION_POINTERS*;

using _se_translator_function = void (*)(unsigned int code, EXCEPTION_POINTERS* information);

// Installs the calling thread's translator (null: none) and returns the previous one.
_se_translator_function _set_se_translator(_se_translator_function translator);

// The Windows code of a signal and its si_code (the address helps tell a stack overflow); 0 when the
// signal is none of the four.
DWORD SehCodeOfSignal(int signal, int signalCode, const void* faultAddress, const void* stackPointer);

// Floating-point exception masks (a set bit masks the exception) and _controlfp over the SSE control
// register: the bits of mask take their values from value; returns the new control word.
#define _EM_INEXACT 0x00000001u
#define _EM_UNDERFLOW 0x00000002u
#define _EM_OVERFLOW 0x00000004u
#define _EM_ZERODIVIDE 0x00000008u
#define _EM_INVALID 0x00000010u
#define _EM_DENORMAL 0x00080000u
#define _MCW_EM 0x0008001Fu
unsigned int _controlfp(unsigned int value, unsigned int mask);
// Clears the floating-point status flags; returns the former ones (_EM_ bits).
unsigned int _clearfp();
