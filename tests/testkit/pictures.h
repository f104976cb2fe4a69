// Pictures of windows for a person to look at: every test writes them into the one picture folder of the
// build (<build>/pictures), never into its working folder.
#pragma once

#include <filesystem>
#include <string>

namespace testkit
{
// The native path of the picture of this name in the build's picture folder, which is made when missing.
inline std::string PicturePath(const std::string& name)
{
    std::error_code ec;
    std::filesystem::create_directories(KRVLB_PICTURES, ec);
    return std::string(KRVLB_PICTURES) + "/" + name;
}
} // namespace testkit
