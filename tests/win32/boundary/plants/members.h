// Objects of the file classes that a header declares (members) and a source uses.
#pragma once

#include <QDir>
#include <filesystem>
#include <fstream>

class Log
{
public:
    void Open();

private:
    std::ifstream m_log;
    QDir m_home;
    std::filesystem::path m_root;
    const char* m_name = "log";
};
