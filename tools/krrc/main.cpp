// krrc [-o <blob>] [--asm <file.S>] [--depfile <file.d>] <script>
// Compiles a resource script; the assembler file puts the blob into the "krres" section of the module
// it is linked into.
#include "krrc.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string EscapeMake(const std::string& path)
{
    std::string out;
    for (char c : path)
    {
        if (c == ' ' || c == '#')
            out.push_back('\\');
        if (c == '$')
            out.push_back('$');
        out.push_back(c);
    }
    return out;
}
} // namespace

static int Run(int argc, char** argv)
{
    std::string output, assembly, depfile, script;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if ((a == "-o" || a == "--asm" || a == "--depfile") && i + 1 < argc)
            (a == "-o" ? output : a == "--asm" ? assembly : depfile) = argv[++i];
        else if (script.empty() && a[0] != '-')
            script = a;
        else
        {
            std::cerr << "usage: krrc [-o blob] [--asm file.S] [--depfile file.d] script\n";
            return 2;
        }
    }
    if (script.empty() || output.empty())
    {
        std::cerr << "usage: krrc -o blob [--asm file.S] [--depfile file.d] script\n";
        return 2;
    }
    krrc::Compiler compiler(&ReadFile);
    if (!compiler.CompileScript(script))
    {
        for (const krrc::Diagnostic& d : compiler.Errors())
            std::cerr << (d.file.empty() ? script : d.file) << ":" << d.line << ": error: " << d.message
                      << "\n";
        return 1;
    }
    if (!krrc::WriteFileReplacing(output, compiler.Blob()))
    {
        std::cerr << "krrc: cannot write " << output << "\n";
        return 1;
    }
    if (!assembly.empty())
    {
        std::string s = "\t.section krres,\"a\",@progbits\n\t.balign 8\n\t.incbin \"" + output +
                        "\"\n\t.section .note.GNU-stack,\"\",@progbits\n";
        if (!krrc::WriteFileReplacing(assembly, s))
        {
            std::cerr << "krrc: cannot write " << assembly << "\n";
            return 1;
        }
    }
    if (!depfile.empty())
    {
        std::string d = EscapeMake(output) + ":";
        for (const std::string& dep : compiler.Dependencies())
            d += " " + EscapeMake(dep);
        if (!krrc::WriteFileReplacing(depfile, d + "\n"))
        {
            std::cerr << "krrc: cannot write " << depfile << "\n";
            return 1;
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    // Whatever fails is a message and an exit code, never an abort.
    try
    {
        return Run(argc, argv);
    }
    catch (const std::exception& e)
    {
        std::cerr << "krrc: " << e.what() << "\n";
        return 1;
    }
}
