// A whole printout into the queue of a CUPS printer.
#include <krgrf/qtdevice.h>

#include <cups/cups.h>

namespace krgrf
{
bool SpoolToCups(const PrintJob& job, std::string& error)
{
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [name, value] : job.options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &options);
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, job.printer.c_str(), job.title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (id <= 0)
    {
        error = cupsLastErrorString();
        return false;
    }
    const bool started = cupsStartDocument(CUPS_HTTP_DEFAULT, job.printer.c_str(), id, job.title.c_str(),
                                           CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    const bool written = started && cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.data(), job.pdf.size()) ==
                                        HTTP_STATUS_CONTINUE;
    const bool finished =
        started && cupsFinishDocument(CUPS_HTTP_DEFAULT, job.printer.c_str()) <= IPP_STATUS_OK_CONFLICTING;
    if (written && finished)
        return true;
    error = cupsLastErrorString();
    // Nothing of a job that did not reach the queue whole is printed.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, job.printer.c_str(), id, 0);
    return false;
}
} // namespace krgrf
