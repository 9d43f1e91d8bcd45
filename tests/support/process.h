#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/private_files.h"
#include "support/folders.h"

namespace quillon::test {

/// A program that was built into the same folder as the running one.
std::filesystem::path builtProgram(const std::string& name);

/// A child process whose output goes to files. It is killed, if need be, when this object goes.
class Process {
public:
    struct Ending {
        int status;  ///< Negative for a signal.
        rusage usage;
    };

    /// Its standard input stays open until `wait`.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void send(const std::string& input) const;
    Ending wait();
    void kill();
    /// Returns once it has printed this many lines; throws if that takes too long.
    void awaitLines(int count) const;

    std::string output() const { return readFile(folder_.path() / "out").value(); }
    std::string errors() const { return readFile(folder_.path() / "err").value(); }

private:
    TemporaryFolder folder_;
    pid_t id_ = 0;
    int input_ = -1;
};

}  // namespace quillon::test
