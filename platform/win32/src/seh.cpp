// Hardware faults as structured exceptions: the signals of a thread with a translator go to it with
// their Windows codes; the floating-point control word over the SSE control register.
#include <win32/seh.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <ucontext.h>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace
{
constexpr int kSignals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL};
constexpr int kSignalCount = 4;
constexpr size_t kAltStackSize = 64 * 1024;

thread_local _se_translator_function t_translator = nullptr;
thread_local EXCEPTION_RECORD t_record;
thread_local ucontext_t t_context;
thread_local EXCEPTION_POINTERS t_pointers;
thread_local std::unique_ptr<char[]> t_altStack;

std::mutex g_sehMutex;
int g_users = 0; // threads with a translator
struct sigaction g_previous[kSignalCount];

int IndexOf(int signal)
{
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal)
            return i;
    return -1;
}

void* ProgramCounter(const ucontext_t* uc)
{
#if defined(__x86_64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return nullptr;
#endif
}

void* StackPointer(const ucontext_t* uc)
{
#if defined(__x86_64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.sp);
#else
    (void)uc;
    return nullptr;
#endif
}

// A thread without a translator: the former handling takes the signal.
void Chain(int signal, siginfo_t* info, void* context)
{
    int i = IndexOf(signal);
    if (i < 0)
        return;
    const struct sigaction& previous = g_previous[i];
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction != nullptr)
        previous.sa_sigaction(signal, info, context);
    else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
             previous.sa_handler != nullptr)
        previous.sa_handler(signal);
    else
        // The fault comes again on return and takes the default action.
        sigaction(signal, &previous, nullptr);
}

void Handler(int signal, siginfo_t* info, void* context)
{
    _se_translator_function translator = t_translator;
    if (translator == nullptr)
    {
        Chain(signal, info, context);
        return;
    }
    auto* uc = static_cast<ucontext_t*>(context);
    std::memset(&t_record, 0, sizeof t_record);
    t_record.ExceptionCode = SehCodeOfSignal(signal, info->si_code, info->si_addr, StackPointer(uc));
    t_record.ExceptionAddress = ProgramCounter(uc);
    if (signal == SIGSEGV || signal == SIGBUS)
    {
        t_record.NumberParameters = 2;
        t_record.ExceptionInformation[1] = reinterpret_cast<ULONG_PTR>(info->si_addr);
    }
    std::memcpy(&t_context, uc, sizeof t_context);
    t_pointers.ExceptionRecord = &t_record;
    t_pointers.ContextRecord = &t_context;
    translator(t_record.ExceptionCode, &t_pointers);
}

void InstallHandlers()
{
    struct sigaction action
    {
    };
    action.sa_sigaction = &Handler;
    // The translator leaves the handler by throwing: the signal must not stay blocked.
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &action, &g_previous[i]);
}

void RemoveHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
}

// A stack overflow is handled on a stack of its own.
void EnsureAltStack()
{
    if (t_altStack)
        return;
    t_altStack = std::make_unique<char[]>(kAltStackSize);
    stack_t stack{};
    stack.ss_sp = t_altStack.get();
    stack.ss_size = kAltStackSize;
    if (sigaltstack(&stack, nullptr) != 0)
        t_altStack.reset();
}
} // namespace

DWORD SehCodeOfSignal(int signal, int signalCode, const void* faultAddress, const void* stackPointer)
{
    switch (signal)
    {
    case SIGFPE:
        switch (signalCode)
        {
        case FPE_INTDIV:
            return EXCEPTION_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF:
            return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV:
            return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF:
            return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND:
            return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES:
            return EXCEPTION_FLT_INEXACT_RESULT;
        case FPE_FLTINV:
            return EXCEPTION_FLT_INVALID_OPERATION;
        case FPE_FLTSUB:
            return EXCEPTION_ARRAY_BOUNDS_EXCEEDED;
        default:
            return EXCEPTION_FLT_INVALID_OPERATION;
        }
    case SIGSEGV:
    {
        // A fault just below the stack pointer is the stack's guard page.
        auto address = reinterpret_cast<uintptr_t>(faultAddress);
        auto sp = reinterpret_cast<uintptr_t>(stackPointer);
        if (sp != 0 && address < sp + 256 && address + 65536 > sp)
            return EXCEPTION_STACK_OVERFLOW;
        return EXCEPTION_ACCESS_VIOLATION;
    }
    case SIGBUS:
        return signalCode == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT : EXCEPTION_IN_PAGE_ERROR;
    case SIGILL:
        return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? EXCEPTION_PRIV_INSTRUCTION
                                                                    : EXCEPTION_ILLEGAL_INSTRUCTION;
    default:
        return 0;
    }
}

_se_translator_function _set_se_translator(_se_translator_function translator)
{
    _se_translator_function previous = t_translator;
    if (translator != nullptr)
        EnsureAltStack();
    if ((previous == nullptr) != (translator == nullptr))
    {
        std::lock_guard<std::mutex> lock(g_sehMutex);
        if (translator != nullptr && g_users++ == 0)
            InstallHandlers();
        else if (translator == nullptr && --g_users == 0)
            RemoveHandlers();
    }
    t_translator = translator;
    return previous;
}

namespace
{
// _EM_ bits and the SSE control register's mask bits (7..12: invalid, denormal, zero divide, overflow,
// underflow, precision).
struct MaskBit
{
    unsigned int em;
    unsigned int mxcsr;
};
constexpr MaskBit kMaskBits[] = {{_EM_INVALID, 1u << 7},    {_EM_DENORMAL, 1u << 8},
                                 {_EM_ZERODIVIDE, 1u << 9}, {_EM_OVERFLOW, 1u << 10},
                                 {_EM_UNDERFLOW, 1u << 11}, {_EM_INEXACT, 1u << 12}};
// The status flags sit six bits below their masks.
constexpr unsigned int kFlagShift = 7;
constexpr unsigned int kAllFlags = 0x3Fu;
} // namespace

unsigned int _controlfp(unsigned int value, unsigned int mask)
{
#if defined(__x86_64__)
    unsigned int mxcsr = _mm_getcsr();
    if (mask & _MCW_EM)
    {
        // Pending flags are cleared first, so that unmasking raises nothing by itself.
        mxcsr &= ~kAllFlags;
        for (const MaskBit& b : kMaskBits)
            if (mask & b.em)
                mxcsr = (value & b.em) ? (mxcsr | b.mxcsr) : (mxcsr & ~b.mxcsr);
        _mm_setcsr(mxcsr);
    }
    unsigned int word = 0;
    for (const MaskBit& b : kMaskBits)
        if (mxcsr & b.mxcsr)
            word |= b.em;
    return word;
#else
    (void)value;
    (void)mask;
    return _MCW_EM;
#endif
}

unsigned int _clearfp()
{
#if defined(__x86_64__)
    unsigned int mxcsr = _mm_getcsr();
    unsigned int word = 0;
    for (const MaskBit& b : kMaskBits)
        if (mxcsr & (b.mxcsr >> kFlagShift))
            word |= b.em;
    _mm_setcsr(mxcsr & ~kAllFlags);
    return word;
#else
    return 0;
#endif
}
