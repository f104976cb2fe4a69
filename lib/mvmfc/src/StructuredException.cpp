// The typed exceptions of structured exceptions and their translator.
#include <mvmfc/StructuredException.h>

structured_exception::structured_exception(EXCEPTION_POINTERS* information, const char* message)
    : m_information(information), m_message(message)
{
}

structured_exception::structured_exception(EXCEPTION_POINTERS* information)
    : structured_exception(information, "Unknown SEH exception")
{
}

structured_exception::~structured_exception() = default;

void* structured_exception::exception_address() const
{
    if (m_information == nullptr || m_information->ExceptionRecord == nullptr)
        return nullptr;
    return m_information->ExceptionRecord->ExceptionAddress;
}

EXCEPTION_POINTERS* structured_exception::exception_information() const
{
    return m_information;
}

const char* structured_exception::what() const noexcept
{
    return m_message;
}

structured_logic_exception::structured_logic_exception(EXCEPTION_POINTERS* information, const char* message)
    : structured_exception(information, message)
{
}

structured_runtime_exception::structured_runtime_exception(EXCEPTION_POINTERS* information,
                                                           const char* message)
    : structured_exception(information, message)
{
}

floating_point_exception::floating_point_exception(EXCEPTION_POINTERS* information, const char* message)
    : structured_runtime_exception(information, message)
{
}

// The virtual base is built by the most derived class, which hands it nothing: std::exception.
#define MV_STRUCTURED_EXCEPTION(name, base, text)                                                            \
    name::name(EXCEPTION_POINTERS* information) : base(information, text) {}

MV_STRUCTURED_EXCEPTION(array_bounds_overrun, structured_logic_exception, "Array bounds overrun")
MV_STRUCTURED_EXCEPTION(breakpoint_hit, structured_logic_exception, "Breakpoint hit")
MV_STRUCTURED_EXCEPTION(datatype_misalignment, structured_logic_exception, "Datatype misalignment")
MV_STRUCTURED_EXCEPTION(illegal_instruction, structured_logic_exception, "Illegal instruction")
MV_STRUCTURED_EXCEPTION(in_page_error, structured_logic_exception, "In page error")
MV_STRUCTURED_EXCEPTION(invalid_disposition, structured_logic_exception, "Invalid disposition")
MV_STRUCTURED_EXCEPTION(noncontinuable_error, structured_logic_exception, "Noncontinuable error")
MV_STRUCTURED_EXCEPTION(privileged_instruction, structured_logic_exception,
                        "Privileged instruction attempted")
MV_STRUCTURED_EXCEPTION(access_violation, structured_runtime_exception, "Access violation")
MV_STRUCTURED_EXCEPTION(integer_divide_by_zero, structured_runtime_exception, "Integer divide by zero")
MV_STRUCTURED_EXCEPTION(integer_overflow, structured_runtime_exception, "Integer overflow")
MV_STRUCTURED_EXCEPTION(single_step, structured_runtime_exception, "A single instruction has been executed")
MV_STRUCTURED_EXCEPTION(stack_overflow, structured_runtime_exception, "Stack overflow")
MV_STRUCTURED_EXCEPTION(float_denormalization, floating_point_exception, "Float denormalization")
MV_STRUCTURED_EXCEPTION(float_divide_by_zero, floating_point_exception, "Floating point divide by zero")
MV_STRUCTURED_EXCEPTION(float_inexact_result, floating_point_exception, "Floating point inexact result")
MV_STRUCTURED_EXCEPTION(float_invalid_operation, floating_point_exception, "Floating point invalid operation")
MV_STRUCTURED_EXCEPTION(float_overflow, floating_point_exception, "Floating point overflow")
MV_STRUCTURED_EXCEPTION(float_stack_check, floating_point_exception, "Floating point stack check")
MV_STRUCTURED_EXCEPTION(float_underflow, floating_point_exception, "Floating point underflow")
#undef MV_STRUCTURED_EXCEPTION

void se_translator(unsigned int code, EXCEPTION_POINTERS* information)
{
    switch (code)
    {
    case EXCEPTION_ACCESS_VIOLATION:
        throw access_violation(information);
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        throw array_bounds_overrun(information);
    case EXCEPTION_BREAKPOINT:
        throw breakpoint_hit(information);
    case EXCEPTION_DATATYPE_MISALIGNMENT:
        throw datatype_misalignment(information);
    case EXCEPTION_FLT_DENORMAL_OPERAND:
        throw float_denormalization(information);
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        throw float_divide_by_zero(information);
    case EXCEPTION_FLT_INEXACT_RESULT:
        throw float_inexact_result(information);
    case EXCEPTION_FLT_INVALID_OPERATION:
        throw float_invalid_operation(information);
    case EXCEPTION_FLT_OVERFLOW:
        throw float_overflow(information);
    case EXCEPTION_FLT_STACK_CHECK:
        throw float_stack_check(information);
    case EXCEPTION_FLT_UNDERFLOW:
        throw float_underflow(information);
    case EXCEPTION_ILLEGAL_INSTRUCTION:
        throw illegal_instruction(information);
    case EXCEPTION_IN_PAGE_ERROR:
        throw in_page_error(information);
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        throw integer_divide_by_zero(information);
    case EXCEPTION_INT_OVERFLOW:
        throw integer_overflow(information);
    case EXCEPTION_INVALID_DISPOSITION:
        throw invalid_disposition(information);
    case EXCEPTION_NONCONTINUABLE_EXCEPTION:
        throw noncontinuable_error(information);
    case EXCEPTION_PRIV_INSTRUCTION:
        throw privileged_instruction(information);
    case EXCEPTION_SINGLE_STEP:
        throw single_step(information);
    case EXCEPTION_STACK_OVERFLOW:
        throw stack_overflow(information);
    default:
        throw structured_exception(information);
    }
}
