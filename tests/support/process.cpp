/*
 * Starts a child process with a socket as its input and two files as its output, so that a test
 * can feed it, read what it has printed so far and collect its end. `wait` gives up both the
 * socket and the process id, and must be called at most once; the destructor kills only a child
 * not yet waited for.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

namespace quillon::test {

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::vector<std::string>& command) {
    // A socket, unlike a pipe, can be written without a signal after the child has gone.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket");
    // Closed on exec, so the child holds no copy of this end and sees the end of its input once it
    // is closed here.
    input_ = ends[1];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[0], STDIN_FILENO);
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}}) {
        posix_spawn_file_actions_addopen(&files, stream, (folder_.path() / name).c_str(), O_WRONLY | O_CREAT,
                                         0600);
    }
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const int failure = posix_spawnp(&id_, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ends[0]);
    if (failure != 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    if (id_ != 0) kill();
}

void Process::send(const std::string& input) const {
    ::send(input_, input.data(), input.size(), MSG_NOSIGNAL);
}

Process::Ending Process::wait() {
    // Comes before the waiting: a child that reads to the end of its input would otherwise never
    // finish.
    close(std::exchange(input_, -1));
    int status = 0;
    rusage usage{};
    wait4(std::exchange(id_, 0), &status, 0, &usage);
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), usage};
}

void Process::kill() {
    ::kill(id_, SIGKILL);
    wait();
}

void Process::awaitLines(int count) const {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes{2};
    // Counts line ends, so a last line still being written does not count.
    while (std::ranges::count(output(), '\n') < count) {
        if (steady_clock::now() > deadline) throw std::runtime_error("the program fell silent: " + errors());
        std::this_thread::sleep_for(microseconds{200});
    }
}

}  // namespace quillon::test
