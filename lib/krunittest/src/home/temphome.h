// A home of a suite's own for the settings it writes: while it lives the per-user settings folder, the
// data folder and the registry file lie in a new temporary folder that holds copies of the user's shared
// settings file, program settings file and registry, and the program's settings file is that copy. When
// it ends, everything points back to the user's files, the copies are dropped and the folder removed:
// the user's own files are never written by the suite.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace krunittest
{
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    // False when no temporary folder could be made: then nothing was redirected.
    bool IsMade() const { return !m_folder.empty(); }
    // The folder (native form).
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_environment; // kept values
    std::string m_programXml;                                                      // the user's
    std::vector<std::string> m_copies;                                             // inside form
};
} // namespace krunittest
