// A CUPS scheduler of the test's own with one printer, "PDF" (Debian's cups-pdf), which writes what it
// prints as PDF files: for the tests of what a print hands to CUPS. Everything it keeps (its configuration,
// spool, logs, the printer's PDF files) is in one folder of its own, which goes when the object does; it
// listens on a socket there only, and CUPS_SERVER leads this process and those it starts to it. Link CUPS.
//
// The folder is made in /tmp and not in the test's private TMPDIR: the scheduler runs its filters as the
// user lp, who must reach the spool. The queue holds a lock on it (flock) while it lives, and marks it so
// ("held"): a folder that a test killed outright left (a time limit's SIGKILL, which no destructor
// outlives) the first queue of a later test clears, once no queue holds it. cups-pdf reads its settings from
// its PPD (the queue's own copy says where to write, relative to the scheduler's working folder, the queue's
// folder) and needs root: where the test does not run as root, Problem() says so.
#pragma once

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testkit
{
class CupsQueue
{
public:
    static constexpr const char* kPrinter = "PDF";

    CupsQueue()
    {
        if (geteuid() != 0)
        {
            m_problem = "cups-pdf prints only for root: the test does not run as root";
            return;
        }
        for (const char* needed : {kCupsd, kBackend, kPpd})
            if (!std::filesystem::exists(needed))
            {
                m_problem = std::string(needed) + " is missing (scripts/setup installs cups-daemon and "
                                                  "printer-driver-cups-pdf)";
                return;
            }
        ClearLeftFolders();
        char pattern[] = "/tmp/krvlb-cups-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
        {
            m_problem = "no folder for the queue";
            return;
        }
        m_folder = pattern;
        m_hold = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_hold < 0 || flock(m_hold, LOCK_EX | LOCK_NB) != 0)
        {
            m_problem = "the queue's folder cannot be held";
            return;
        }
        std::ofstream(m_folder + "/" + kHeld) << "a test's CUPS queue, held while it runs\n";
        // The filters (user lp) pass through to the spool and read the printer's PPD.
        std::filesystem::permissions(m_folder, std::filesystem::perms(0755));
        for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log", "out", "pdfspool", "gstmp"})
            std::filesystem::create_directories(m_folder + "/" + sub);
        m_socket = m_folder + "/cups.sock";
        WriteConfiguration();
        setenv("CUPS_SERVER", m_socket.c_str(), 1);
        cupsSetServer(nullptr); // read again from the environment
        Start();
    }
    ~CupsQueue()
    {
        Stop();
        if (!m_folder.empty())
        {
            std::error_code ec;
            std::filesystem::remove_all(m_folder, ec);
        }
        if (m_hold >= 0)
            close(m_hold);
    }
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    // Why the queue is not there; empty when it runs.
    const std::string& Problem() const { return m_problem; }
    const std::string& Folder() const { return m_folder; }
    // The scheduler's process while it runs, else 0.
    pid_t Scheduler() const { return m_pid; }

    // The jobs of the queue, the newest last.
    std::vector<int> Jobs() const
    {
        std::vector<int> ids;
        ipp_t* request = PrinterRequest(IPP_OP_GET_JOBS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
        ipp_t* response = Ask(request);
        for (ipp_attribute_t* a = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER); a != nullptr;
             a = ippFindNextAttribute(response, "job-id", IPP_TAG_INTEGER))
            ids.push_back(ippGetInteger(a, 0));
        ippDelete(response);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The attributes of a job, each as CUPS spells its value ("2-3", "indefinite"); empty for a job that
    // is not there.
    std::map<std::string, std::string> JobAttributes(int id) const
    {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        AddPrinterUri(request);
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
        ipp_t* response = Ask(request);
        std::map<std::string, std::string> attributes;
        for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response))
            if (ippGetName(a) != nullptr && ippGetGroupTag(a) == IPP_TAG_JOB)
            {
                char value[1024] = {};
                ippAttributeString(a, value, sizeof value);
                attributes[ippGetName(a)] = value;
            }
        ippDelete(response);
        return attributes;
    }

    // Waits, at most the seconds given, until the job is held or has ended (printed, stopped, cancelled or
    // aborted); its state then ("pending-held", "completed" ...), or what it was when the time ran out.
    std::string WaitForJob(int id, int seconds) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        std::string state;
        do
        {
            state = JobAttributes(id)["job-state"];
            if (state == "pending-held" || state == "completed" || state == "stopped" ||
                state == "canceled" || state == "aborted")
                return state;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (std::chrono::steady_clock::now() < end);
        return state.empty() ? "no such job" : state + " (after " + std::to_string(seconds) + " s)";
    }

    // The file cups-pdf wrote for a job; empty when there is none.
    std::string Output(int id) const
    {
        const std::string mark = "job_" + std::to_string(id) + ".";
        for (const auto& entry : std::filesystem::directory_iterator(m_folder + "/out"))
            if (entry.path().filename().string().find(mark) != std::string::npos)
                return entry.path().string();
        return {};
    }

    // The document of a job as the scheduler keeps it, also once printed.
    std::string Document(int id) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "/spool/d%05d-001", id);
        return m_folder + name;
    }

    // The scheduler's log, for a test that fails.
    std::string Log() const
    {
        std::ifstream in(m_folder + "/log/error_log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";
    static constexpr const char* kHeld = "held";

    // Clears the queues' folders in /tmp that no queue holds any more: those of tests that were killed.
    static void ClearLeftFolders()
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/tmp", ec))
        {
            const std::string path = entry.path().string();
            struct stat st
            {
            };
            if (entry.path().filename().string().rfind("krvlb-cups-", 0) != 0 ||
                lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
                lstat((path + "/" + kHeld).c_str(), &st) != 0)
                continue;
            const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0)
                std::filesystem::remove_all(path, ec);
            if (fd >= 0)
                close(fd);
        }
    }
    static constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
    static constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    void Write(const std::string& relative, const std::string& text) const
    {
        std::ofstream(m_folder + "/" + relative) << text;
    }

    void WriteConfiguration() const
    {
        const std::string& f = m_folder;
        Write("conf/cups-files.conf", "ServerRoot " + f + "/conf\nRequestRoot " + f + "/spool\nTempDir " + f +
                                          "/spool/tmp\nCacheDir " + f + "/cache\nStateDir " + f +
                                          "/state\nAccessLog " + f + "/log/access_log\nErrorLog " + f +
                                          "/log/error_log\nPageLog " + f +
                                          "/log/page_log\nUser lp\nGroup lp\nSystemGroup root\n");
        Write("conf/cupsd.conf",
              "Listen " + m_socket +
                  "\nLogLevel info\nBrowsing No\nWebInterface No\nIdleExitTimeout 0\nPreserveJobFiles Yes\n"
                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                  "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        Write("conf/printers.conf", std::string("<DefaultPrinter ") + kPrinter +
                                        ">\nDeviceURI cups-pdf:/\nState Idle\nAccepting Yes\nShared No\n"
                                        "</DefaultPrinter>\n");
        // cups-pdf takes its settings from the PPD's defaults (a value holds no "/": the folders are the
        // queue's, the scheduler's working folder).
        std::ifstream in(kPpd);
        std::string ppd(std::istreambuf_iterator<char>(in), {});
        for (const auto& [key, value] : std::map<std::string, std::string>{
                 {"Out", "out"}, {"Spool", "pdfspool"}, {"Log", "log"}, {"GSTmp", "gstmp"}, {"Grp", "lp"}})
            ppd +=
                "*OpenUI *" + key + ": PickOne\n*Default" + key + ": " + value + "\n*CloseUI: *" + key + "\n";
        Write(std::string("conf/ppd/") + kPrinter + ".ppd", ppd);
    }

    void Start()
    {
        const std::string conf = m_folder + "/conf/cupsd.conf", files = m_folder + "/conf/cups-files.conf",
                          log = m_folder + "/log/cupsd.out";
        const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
        // In the queue's folder (where cups-pdf's folders are), its output into the log; it ends with the
        // test, also one that crashed or was killed.
        const pid_t test = getpid();
        m_pid = fork();
        if (m_pid == 0)
        {
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != test)
                _exit(127);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (chdir(m_folder.c_str()) == 0 && out >= 0 && dup2(out, 1) == 1 && dup2(out, 2) == 2)
                execve(kCupsd, const_cast<char* const*>(argv), environ);
            _exit(127);
        }
        if (m_pid < 0)
        {
            m_pid = 0;
            m_problem = "cupsd does not start";
            return;
        }
        // Ready once it answers for its printer; a minute at most.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_pid = 0;
                std::ifstream out(log);
                m_problem = "cupsd ended at once: " + std::string(std::istreambuf_iterator<char>(out), {});
                return;
            }
            ipp_t* response = Ask(PrinterRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
            const bool ready = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM) != nullptr;
            ippDelete(response);
            if (ready)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        m_problem = "cupsd did not answer within a minute";
    }

    // Ends the scheduler (and the jobs it runs), given 20 s before it is killed.
    void Stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 200; ++i)
        {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    void AddPrinterUri(ipp_t* request) const
    {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         kPrinter);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }

    ipp_t* PrinterRequest(ipp_op_t op) const
    {
        ipp_t* request = ippNewRequest(op);
        AddPrinterUri(request);
        return request;
    }

    // Sends a request on a connection of its own (the scheduler's socket) and gives its answer (null
    // when none came); takes the request.
    ipp_t* Ask(ipp_t* request) const
    {
        http_t* http =
            httpConnect2(m_socket.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
        if (http == nullptr)
        {
            ippDelete(request);
            return nullptr;
        }
        ipp_t* response = cupsDoRequest(http, request, "/");
        httpClose(http);
        return response;
    }

    std::string m_folder, m_socket, m_problem;
    pid_t m_pid = 0;
    int m_hold = -1; // the lock on the folder while the queue lives
};
} // namespace testkit
