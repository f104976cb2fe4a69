// The example projects read from examples/ and computed as the main frame computes them, and a renderer that
// prints them.
#pragma once

#include "fixture.h"

#include <vlbcalc/BetonRekenen.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/VelbarnDoc.h>
#include <vlbout/VelbTabelKrg.h>

#include <fstream>
#include <memory>
#include <string>

namespace vlbtest
{
inline std::unique_ptr<CVelbarnDoc> LoadExample(const char* name)
{
    std::ifstream file(std::string(KRVLB_EXAMPLES) + "/" + name, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    auto doc = std::make_unique<CVelbarnDoc>();
    CMemFile mem(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    doc->Serialize(ar);
    doc->geometrie.geometrieFout = 0;
    return doc;
}

inline CBerekeningResultaat Calculate(CVelbarnDoc& doc)
{
    CBetonRekenen calc;
    calc.ReadInput(InputFromDocument(doc));
    calc.SetCombinaties(0, doc.combinaties.GetCombinaties(0));
    calc.SetCombinaties(1, doc.combinaties.GetCombinaties(1));
    CBerekeningResultaat r = calc.CalculateTable();
    calc.FreeSection();
    return r;
}

// A renderer over an example with every section once, in the default order.
struct Printout
{
    explicit Printout(const char* example, std::vector<int> secties = {0, 1, 2, 3, 4, 5})
        : doc(LoadExample(example)), renderer(&setting.info)
    {
        renderer.SetSecties(std::move(secties));
        renderer.SetSorteerSelectie(doc->SorteerSelectie);
    }
    // A result made by a test, with the example's input as the calculation keeps it.
    CBerekeningResultaat WithInput(CBerekeningResultaat r) const
    {
        r->invoer = InputFromDocument(*doc);
        return r;
    }
    // Runs an output of a mode with a fresh result; 0 when done.
    int Run(int mode)
    {
        renderer.SetResults(Calculate(*doc));
        const int result = renderer.RunOutput(mode, 0, nullptr, nullptr);
        renderer.FreeResults();
        return result;
    }
    Setting setting;
    std::unique_ptr<CVelbarnDoc> doc;
    CVelbTabelKrg renderer;
};
} // namespace vlbtest
