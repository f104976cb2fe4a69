// Structured exceptions (hardware faults) as typed exceptions: one class per exception code and the
// translator that throws them. The automatic test mode installs se_translator (_set_se_translator,
// <win32/seh.h>) while it tests one project file.
#pragma once

#include <exception>
#include <win32/seh.h>

struct structured_exception : virtual std::exception
{
    structured_exception(EXCEPTION_POINTERS* information, const char* message);
    explicit structured_exception(EXCEPTION_POINTERS* information);
    structured_exception(const structured_exception&) = default;
    ~structured_exception() override;

    // The address of the faulting instruction; null without exception information.
    virtual void* exception_address() const;
    virtual EXCEPTION_POINTERS* exception_information() const;
    const char* what() const noexcept override;

private:
    EXCEPTION_POINTERS* m_information;
    const char* m_message;
};

struct structured_logic_exception : structured_exception
{
    structured_logic_exception(EXCEPTION_POINTERS* information, const char* message);
    structured_logic_exception(const structured_logic_exception&) = default;
};

struct structured_runtime_exception : structured_exception
{
    structured_runtime_exception(EXCEPTION_POINTERS* information, const char* message);
    structured_runtime_exception(const structured_runtime_exception&) = default;
};

struct floating_point_exception : structured_runtime_exception
{
    floating_point_exception(EXCEPTION_POINTERS* information, const char* message);
    floating_point_exception(const floating_point_exception&) = default;
};

#define MV_STRUCTURED_EXCEPTION(name, base)                                                                  \
    struct name : base                                                                                       \
    {                                                                                                        \
        explicit name(EXCEPTION_POINTERS* information);                                                      \
        name(const name&) = default;                                                                         \
    };

MV_STRUCTURED_EXCEPTION(array_bounds_overrun, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(breakpoint_hit, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(datatype_misalignment, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(illegal_instruction, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(in_page_error, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(invalid_disposition, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(noncontinuable_error, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(privileged_instruction, structured_logic_exception)
MV_STRUCTURED_EXCEPTION(access_violation, structured_runtime_exception)
MV_STRUCTURED_EXCEPTION(integer_divide_by_zero, structured_runtime_exception)
MV_STRUCTURED_EXCEPTION(integer_overflow, structured_runtime_exception)
MV_STRUCTURED_EXCEPTION(single_step, structured_runtime_exception)
MV_STRUCTURED_EXCEPTION(stack_overflow, structured_runtime_exception)
MV_STRUCTURED_EXCEPTION(float_denormalization, floating_point_exception)
MV_STRUCTURED_EXCEPTION(float_divide_by_zero, floating_point_exception)
MV_STRUCTURED_EXCEPTION(float_inexact_result, floating_point_exception)
MV_STRUCTURED_EXCEPTION(float_invalid_operation, floating_point_exception)
MV_STRUCTURED_EXCEPTION(float_overflow, floating_point_exception)
MV_STRUCTURED_EXCEPTION(float_stack_check, floating_point_exception)
MV_STRUCTURED_EXCEPTION(float_underflow, floating_point_exception)
#undef MV_STRUCTURED_EXCEPTION

// Throws the exception of the code's class (structured_exception for an unknown code); never returns.
[[noreturn]] void se_translator(unsigned int code, EXCEPTION_POINTERS* information);
