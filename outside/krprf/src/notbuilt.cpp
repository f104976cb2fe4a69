// The functions of the profile library that are not written yet (krprf/notbuilt.h). Each is marked
// "NOT BUILT" and answers with what no profile has, so that the self-test's verdict on it fails: NaN for
// a number.
#include <krprf/notbuilt.h>

#include <limits>

extern "C"
{
    // NOT BUILT: the mean area of a castellated beam: its two cases (with and without an insert plate)
    // follow from no geometric rule found; the insert plate lowers the mean in one of them.
    float KRPRF_raat_ber_Agemiddeld(float, float, float, float, float, float, float)
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
}
