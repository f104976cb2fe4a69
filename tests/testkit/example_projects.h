// The example projects of examples/ by file name: the tests that run each example take them from here.
#pragma once

namespace testkit
{
inline constexpr const char* kExampleProjects[] = {"beam-300x500.vlb", "slab-250.vlb",
                                                   "t-beam-compression-layer.vlb"};
} // namespace testkit
