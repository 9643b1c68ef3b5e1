/// A real `mirvane-server`, in a process of its own.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class ServerProcess {
public:
    /// Returns once the server listens; with port 0, on any free one. Throws if it will not start.
    explicit ServerProcess(const std::filesystem::path& database,
                           std::vector<std::string> options = {}, int port = 0)
    {
        const auto program = std::filesystem::canonical("/proc/self/exe").parent_path();
        options.insert(options.begin(), {program / "mirvane-server", "--db", database, "--listen",
                                         "127.0.0.1:" + std::to_string(port)});
        const std::string greeting = launch(options);
        if (!greeting.starts_with("listening on ")) {
            kill();
            throw std::runtime_error("the server did not start");
        }
        url_ = greeting.substr(greeting.rfind(' ') + 1);
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { kill(); }

    const std::string& url() const { return url_; }
    int port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }
    pid_t pid() const { return pid_; }

    /// With no chance to tidy up.
    void kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    /// Returns the first line that the program prints.
    std::string launch(std::vector<std::string>& words)
    {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int output[2];
        if (pipe(output) != 0)
            throw std::runtime_error("cannot make a pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // So that a crashed test leaves no server behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            execv(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }

        close(output[1]);
        std::string line;
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
            line += letter;
        close(output[0]);
        return line;
    }

    pid_t pid_ = 0;
    std::string url_;
};
