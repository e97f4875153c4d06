#include "robust_support.h"

#include <algorithm>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace robust {

int inChild(const std::function<int()>& body, bool asOtherUser) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // 65534 is the system's "nobody".
        if (asOtherUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // Nothing of the test runner may go on in the child, whatever happens.
        int status = 99;
        try {
            status = body();
        } catch (...) {}
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace robust
