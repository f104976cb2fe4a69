// Writes a project file of any version from 256 to 517 field by field, as the file format describes it,
// without the program's own records: the tests read these files to see that the version rules, defaults
// and conversions hold for files that the program did not write. Every value is a field of Project, so a
// test can write a damaged or unusual value in any place.
#pragma once

// The norm codes by their names.
#include <krlib/norm.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace fixture
{
struct Combination
{
    int aantal1 = 0, aantal1b = 0, aantal2 = 0, aantal2b = 0;
    double diameter1 = 0, diameter1b = 0, diameter2 = 0, diameter2b = 0;
    int buiging = 1, detail = 0;
};

// One face of the reinforcement page, in the order of the top face's fields.
struct Face
{
    std::string diameters;
    int variatie = 0;
    double tussenruimte = 0;
    int wap2eLaag = 0;
    double afstandLagen = 0;
    std::string hoh;
};

// The values of a project, distinct from the program's defaults wherever that shows a field was read.
struct Project
{
    int version = 517;
    int sort = 3;
    // general page
    std::string tag = "[[ fixture 0x0205 ]]";
    std::string project = "Fixture", onderdeel = "Part A", dimensies = "kN;m", datum = "01/02/2003";
    int norm = NORM_EC_NL;
    int referentiePeriode = 60;
    // geometry page
    int vorm = 16;
    int breedte = 400, hoogte = 600, hoogte1 = 100, breedte1 = 120;
    int hoogte2Key = 110;  // stored under "Hoogte2": the width b2
    int breedte2Key = 130; // stored under "Breedte2": the height h2
    double betonKwaliteit = 35.0;
    int elementType = 0, druklaag = 1, hoogteDruklaag = 80;
    double betonKwaliteitDruklaag = 30.0;
    // reinforcement page
    double theta = 30.0;
    int staalSoort = 5;
    int detailleringsEisen = 0;
    Face top{"10;16;20", 2, 41.5, 1, 55.5, "200;100"};
    Face bottom{"12;25", 1, 33.5, 0, 44.5, "150;75"};
    double beugelDiameter = 10.0;
    int staalSoortBeugelIndex = 5;        // files before version 513
    std::string staalSoortBeugel = "435"; // files of version 513 and later
    std::string beugelAfstanden = "250;125";
    double oppLangswapening = 804.0, posLangswapening = 540.0;
    std::string langswapening = "4x16";
    double stortSleuf = 45.0, grootsteKorrel = 16.0;
    int posLangswapUser = 1, inwendigeHefboomsArm = 3;
    double aantalBeugelSneden = 4.0;
    int beugelSnedeBerekening = 1;
    // cover page
    int milieuKlasse[2] = {1003, 1004};
    int dekkingBeugel[2] = {30, 35};
    int zijDekking = 40;
    // bytes of the environment and minimum-cover records: field offset -> value
    std::map<int, int> milieuInts[2] = {{{4, 3}, {24, 1003}}, {{4, 4}, {24, 1004}}};
    std::map<int, int> minInts[2] = {{{0, 1}, {4, 132}, {16, 1003}, {24, 60}, {136, 148}, {284, 148}},
                                     {{0, 1}, {4, 132}, {16, 1004}, {24, 60}, {136, 148}, {284, 148}}};
    std::map<int, double> minDoubles[2] = {{{8, 35.0}, {32, 16.0}, {140, 16.0}, {160, 16.0}, {288, 10.0}},
                                           {{8, 35.0}, {32, 16.0}, {140, 25.0}, {160, 25.0}, {288, 10.0}}};
    // combinations page
    int bovenSelectie = 1, onderSelectie = 0;
    std::vector<Combination> combinaties[2] = {
        {{3, 0, 0, 0, 16, 0, 0, 0, 1, 1}, {2, 1, 2, 0, 20, 16, 20, 0, 0, 0}},
        {{4, 0, 0, 0, 12, 0, 0, 0, 1, 0}}};
    static constexpr int kGiven = -2147483647 - 1;
    int combinatieAantal[2] = {kGiven, kGiven}; // kGiven: the number of combinations given
    // filter dialog
    int filterFlags[10] = {1, 1, 0, 1, 0, 0, 1, 0, 1, 0}; // in file order, SymmetrischSelectie last
    double filterValues[8] = {100, 2000, 0.001, 0.02, 10, 500, 5, 400};
    // calculation settings
    int typeSpanRekBeton = 2, typeSpanRekStaal = 1, scheurBerekeningsType = 2;
    // the end-of-record marker
    std::string eor = "<eor>";
};

class Writer
{
public:
    std::string Write(const Project& p)
    {
        m_out.clear();
        const int v = p.version;
        Int(v);
        Int(p.sort);
        // general page
        if (v >= 517)
            String(p.tag);
        String(p.project);
        String(p.onderdeel);
        String(p.dimensies);
        String(p.datum);
        Int(p.norm);
        if (v >= 260)
            Int(p.referentiePeriode);
        Eor(p);
        // geometry page
        for (int value : {p.vorm, p.breedte, p.hoogte, p.hoogte1, p.breedte1, p.hoogte2Key, p.breedte2Key})
            Int(value);
        Double(p.betonKwaliteit);
        Int(p.elementType);
        Int(p.druklaag);
        Int(p.hoogteDruklaag);
        Double(p.betonKwaliteitDruklaag);
        Eor(p);
        // reinforcement page
        if (v >= 259)
            Double(p.theta);
        Int(p.staalSoort);
        Int(p.detailleringsEisen);
        String(p.top.diameters);
        Int(p.top.variatie);
        Double(p.top.tussenruimte);
        Int(p.top.wap2eLaag);
        Double(p.top.afstandLagen);
        String(p.top.hoh);
        String(p.bottom.diameters);
        Double(p.bottom.tussenruimte);
        Int(p.bottom.variatie);
        Int(p.bottom.wap2eLaag);
        Double(p.bottom.afstandLagen);
        String(p.bottom.hoh);
        Double(p.beugelDiameter);
        if (v < 513)
            Int(p.staalSoortBeugelIndex);
        else
            String(p.staalSoortBeugel);
        String(p.beugelAfstanden);
        if (v >= 257)
        {
            Double(p.oppLangswapening);
            Double(p.posLangswapening);
        }
        if (v >= 516)
            String(p.langswapening);
        Double(p.stortSleuf);
        Double(p.grootsteKorrel);
        if (v >= 262)
            Int(p.posLangswapUser);
        if (v >= 515)
        {
            Int(p.inwendigeHefboomsArm);
            Double(p.aantalBeugelSneden);
            Int(p.beugelSnedeBerekening);
        }
        Eor(p);
        // cover page
        for (int face = 0; face < 2; ++face)
        {
            Int(p.milieuKlasse[face]);
            Int(2);
            Int(p.dekkingBeugel[face]);
            Int(0);
            if (face == 0)
                Int(p.zijDekking);
        }
        if (v >= 258)
            for (const auto& ints : p.milieuInts)
                Bytes(Image(28, ints, {}));
        const size_t minBytes = v >= 261 ? 584 : v == 260 ? 284 : 0;
        for (int face = 0; face < 2 && minBytes > 0; ++face)
            Bytes(Image(minBytes, p.minInts[face], p.minDoubles[face]));
        Eor(p);
        // combinations page
        Int(p.bovenSelectie);
        Int(p.onderSelectie);
        for (int face = 0; face < 2; ++face)
        {
            const auto& list = p.combinaties[face];
            Int(p.combinatieAantal[face] != Project::kGiven ? p.combinatieAantal[face]
                                                            : static_cast<int>(list.size()));
            for (const Combination& c : list)
            {
                Int(c.aantal1);
                Double(c.diameter1);
                Int(c.aantal1b);
                Double(c.diameter1b);
                Int(c.aantal2);
                Double(c.diameter2);
                Int(c.aantal2b);
                Double(c.diameter2b);
                Int(c.buiging);
                Int(c.detail);
            }
        }
        Eor(p);
        // filter dialog: flag and value pairs, then the symmetry flag
        Int(p.filterFlags[0]);
        for (int i = 0; i < 8; ++i)
        {
            Int(p.filterFlags[1 + i]);
            Double(p.filterValues[i]);
        }
        Int(p.filterFlags[9]);
        Eor(p);
        // calculation settings
        if (v >= 259)
        {
            Int(p.typeSpanRekBeton);
            Int(p.typeSpanRekStaal);
        }
        if (v >= 514)
            Int(p.scheurBerekeningsType);
        Eor(p);
        Eor(p); // the document's own
        return m_out;
    }

private:
    template <class T>
    void Raw(const T& value)
    {
        const char* p = reinterpret_cast<const char*>(&value);
        m_out.append(p, sizeof value);
    }
    void Int(int value) { Raw<std::int32_t>(value); }
    void Double(double value) { Raw(value); }
    void String(const std::string& text)
    {
        if (text.size() < 255)
            Raw<std::uint8_t>(static_cast<std::uint8_t>(text.size()));
        else
        {
            Raw<std::uint8_t>(0xFF);
            Raw<std::uint16_t>(static_cast<std::uint16_t>(text.size()));
        }
        m_out += text;
    }
    void Bytes(const std::string& bytes) { m_out += bytes; }
    void Eor(const Project& p)
    {
        if (p.version >= 512)
            String(p.eor);
    }
    static std::string Image(size_t size, const std::map<int, int>& ints,
                             const std::map<int, double>& doubles)
    {
        std::string image(size, '\0');
        for (auto [offset, value] : ints)
            if (offset + sizeof value <= size)
                std::memcpy(image.data() + offset, &value, sizeof value);
        for (auto [offset, value] : doubles)
            if (offset + sizeof value <= size)
                std::memcpy(image.data() + offset, &value, sizeof value);
        return image;
    }

    std::string m_out;
};
} // namespace fixture
