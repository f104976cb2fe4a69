// Structured exceptions: the classes per code, and real faults turned into them by the translator.
#include <mvmfc/StructuredException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <string>
#include <typeinfo>

namespace
{
struct CodeCase
{
    unsigned int code;
    const char* message;
    const char* base; // "logic", "runtime", "float" or "" (only the root class)
};

const CodeCase kCodes[] = {
    {EXCEPTION_ACCESS_VIOLATION, "Access violation", "runtime"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "Array bounds overrun", "logic"},
    {EXCEPTION_BREAKPOINT, "Breakpoint hit", "logic"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, "Datatype misalignment", "logic"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, "Float denormalization", "float"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "Floating point divide by zero", "float"},
    {EXCEPTION_FLT_INEXACT_RESULT, "Floating point inexact result", "float"},
    {EXCEPTION_FLT_INVALID_OPERATION, "Floating point invalid operation", "float"},
    {EXCEPTION_FLT_OVERFLOW, "Floating point overflow", "float"},
    {EXCEPTION_FLT_STACK_CHECK, "Floating point stack check", "float"},
    {EXCEPTION_FLT_UNDERFLOW, "Floating point underflow", "float"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "Illegal instruction", "logic"},
    {EXCEPTION_IN_PAGE_ERROR, "In page error", "logic"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "Integer divide by zero", "runtime"},
    {EXCEPTION_INT_OVERFLOW, "Integer overflow", "runtime"},
    {EXCEPTION_INVALID_DISPOSITION, "Invalid disposition", "logic"},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, "Noncontinuable error", "logic"},
    {EXCEPTION_PRIV_INSTRUCTION, "Privileged instruction attempted", "logic"},
    {EXCEPTION_SINGLE_STEP, "A single instruction has been executed", "runtime"},
    {EXCEPTION_STACK_OVERFLOW, "Stack overflow", "runtime"},
    {EXCEPTION_GUARD_PAGE, "Unknown SEH exception", ""},
    {EXCEPTION_INVALID_HANDLE, "Unknown SEH exception", ""},
    {CONTROL_C_EXIT, "Unknown SEH exception", ""},
};

TEST(StructuredException, EachCodeThrowsItsClassWithItsMessage)
{
    EXCEPTION_RECORD record{};
    EXCEPTION_POINTERS pointers{&record, nullptr};
    for (const CodeCase& c : kCodes)
    {
        SCOPED_TRACE(c.message);
        record.ExceptionAddress = &record;
        try
        {
            se_translator(c.code, &pointers);
            FAIL() << "no exception";
        }
        catch (const std::exception& e)
        {
            EXPECT_STREQ(e.what(), c.message);
            const auto* se = dynamic_cast<const structured_exception*>(&e);
            ASSERT_NE(se, nullptr);
            EXPECT_EQ(se->exception_information(), &pointers);
            EXPECT_EQ(se->exception_address(), &record);
            const bool logic = dynamic_cast<const structured_logic_exception*>(&e) != nullptr;
            const bool runtime = dynamic_cast<const structured_runtime_exception*>(&e) != nullptr;
            const bool fp = dynamic_cast<const floating_point_exception*>(&e) != nullptr;
            EXPECT_EQ(logic, std::string(c.base) == "logic");
            EXPECT_EQ(runtime, std::string(c.base) == "runtime" || std::string(c.base) == "float");
            EXPECT_EQ(fp, std::string(c.base) == "float");
            if (*c.base == '\0')
            {
                EXPECT_EQ(typeid(e), typeid(structured_exception));
            }
        }
    }
}

TEST(StructuredException, WithoutInformationTheAddressIsNull)
{
    structured_exception e(nullptr);
    EXPECT_EQ(e.exception_address(), nullptr);
    EXPECT_STREQ(e.what(), "Unknown SEH exception");
    structured_exception copy(e);
    EXPECT_STREQ(copy.what(), "Unknown SEH exception");
}

TEST(StructuredException, SignalsMapToTheirCodes)
{
    const uintptr_t stack = 0x7ff000000000u;
    const void* sp = reinterpret_cast<const void*>(stack);
    const void* far = reinterpret_cast<const void*>(0x10);
    EXPECT_EQ(SehCodeOfSignal(SIGFPE, FPE_INTDIV, nullptr, sp), EXCEPTION_INT_DIVIDE_BY_ZERO);
    EXPECT_EQ(SehCodeOfSignal(SIGFPE, FPE_INTOVF, nullptr, sp), EXCEPTION_INT_OVERFLOW);
    EXPECT_EQ(SehCodeOfSignal(SIGFPE, FPE_FLTDIV, nullptr, sp), EXCEPTION_FLT_DIVIDE_BY_ZERO);
    EXPECT_EQ(SehCodeOfSignal(SIGFPE, FPE_FLTINV, nullptr, sp), EXCEPTION_FLT_INVALID_OPERATION);
    EXPECT_EQ(SehCodeOfSignal(SIGFPE, FPE_FLTUND, nullptr, sp), EXCEPTION_FLT_UNDERFLOW);
    EXPECT_EQ(SehCodeOfSignal(SIGSEGV, SEGV_MAPERR, far, sp), EXCEPTION_ACCESS_VIOLATION);
    // A fault just below the stack pointer is the guard page of the stack.
    EXPECT_EQ(SehCodeOfSignal(SIGSEGV, SEGV_MAPERR, reinterpret_cast<const void*>(stack - 8), sp),
              EXCEPTION_STACK_OVERFLOW);
    EXPECT_EQ(SehCodeOfSignal(SIGBUS, BUS_ADRALN, far, sp), EXCEPTION_DATATYPE_MISALIGNMENT);
    EXPECT_EQ(SehCodeOfSignal(SIGBUS, BUS_ADRERR, far, sp), EXCEPTION_IN_PAGE_ERROR);
    EXPECT_EQ(SehCodeOfSignal(SIGILL, ILL_ILLOPC, nullptr, sp), EXCEPTION_ILLEGAL_INSTRUCTION);
    EXPECT_EQ(SehCodeOfSignal(SIGILL, ILL_PRVOPC, nullptr, sp), EXCEPTION_PRIV_INSTRUCTION);
    EXPECT_EQ(SehCodeOfSignal(SIGTERM, 0, nullptr, sp), 0u);
}

#if defined(__x86_64__)
// Faults made in assembly, out of sight of the sanitizers' checks of the same operations.
__attribute__((noinline)) int DivideByZero(int n)
{
    int zero = 0, result = n;
    asm volatile("cltd\n\tidivl %[d]" : "+a"(result) : [d] "r"(zero) : "rdx");
    return result;
}

__attribute__((noinline)) int ReadAddress(uintptr_t address)
{
    int value = 0;
    asm volatile("movl (%1), %0" : "=r"(value) : "r"(address) : "memory");
    return value;
}

// Installs the translator for the life of the object.
struct TranslatorScope
{
    TranslatorScope() : previous(_set_se_translator(&se_translator)) {}
    ~TranslatorScope() { _set_se_translator(previous); }
    _se_translator_function previous;
};

template <class F>
bool Within(const void* address, F* function)
{
    auto a = reinterpret_cast<uintptr_t>(address), f = reinterpret_cast<uintptr_t>(function);
    return a >= f && a < f + 64;
}

TEST(StructuredException, IntegerDivisionByZeroIsCaughtAsItsTypedException)
{
    TranslatorScope scope;
    try
    {
        DivideByZero(7);
        FAIL() << "no exception";
    }
    catch (const std::exception& e)
    {
        EXPECT_STREQ(e.what(), "Integer divide by zero");
        const auto& se = dynamic_cast<const integer_divide_by_zero&>(e);
        EXPECT_TRUE(Within(se.exception_address(), &DivideByZero));
        EXPECT_EQ(se.exception_information()->ExceptionRecord->ExceptionCode, EXCEPTION_INT_DIVIDE_BY_ZERO);
    }
    // The thread goes on normally, and a second fault is translated as well.
    EXPECT_THROW(DivideByZero(1), integer_divide_by_zero);
}

TEST(StructuredException, ReadingAnUnmappedAddressIsAnAccessViolation)
{
    TranslatorScope scope;
    try
    {
        ReadAddress(0x10);
        FAIL() << "no exception";
    }
    catch (const access_violation& e)
    {
        EXPECT_STREQ(e.what(), "Access violation");
        EXPECT_TRUE(Within(e.exception_address(), &ReadAddress));
        EXPECT_EQ(e.exception_information()->ExceptionRecord->ExceptionInformation[1], 0x10u);
    }
}

TEST(StructuredException, UnmaskedFloatingPointDivisionTrapsOnlyWhileUnmasked)
{
    volatile double one = 1.0, zero = 0.0, result = 0.0;
    const unsigned int before = _controlfp(0, 0);
    {
        TranslatorScope scope;
        _controlfp(_MCW_EM & ~_EM_ZERODIVIDE, _MCW_EM);
        EXPECT_EQ(_controlfp(0, 0) & _EM_ZERODIVIDE, 0u);
        EXPECT_THROW(result = one / zero, float_divide_by_zero);
        _controlfp(before, _MCW_EM);
    }
    EXPECT_EQ(_controlfp(0, 0), before);
    result = one / zero;
    EXPECT_TRUE(std::isinf(result));
}

TEST(StructuredException, RemovingTheTranslatorRestoresTheFormerHandlers)
{
    struct sigaction before
    {
    }, during{}, after{};
    sigaction(SIGFPE, nullptr, &before);
    {
        TranslatorScope scope;
        sigaction(SIGFPE, nullptr, &during);
        EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
    }
    sigaction(SIGFPE, nullptr, &after);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
    // The C library may add its own restorer flag on the way back; the flags a caller sets must match.
    const int callerFlags = SA_SIGINFO | SA_ONSTACK | SA_RESTART | SA_NODEFER | SA_RESETHAND;
    EXPECT_EQ(after.sa_flags & callerFlags, before.sa_flags & callerFlags);
}
#endif
} // namespace
