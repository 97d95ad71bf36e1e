/*
 * Replaces the global operator new and delete with versions over malloc and free that can count,
 * reads the resident memory, and runs work in forked children. Counting stays off until an
 * AllocationCount switches it on through two atomics that the threads share. The children answer
 * over pipes: InChild collects figures until the child's end closes, while DisplayKeptOpen uses
 * the closing of a pipe as the signal to end.
 */
#include "bench/measures.h"

#include <SDL.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::atomic<bool> counting = false;
std::atomic<std::size_t> allocations = 0;

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhaustion here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The figure is in kB: substr(6) drops the label, stod skips the blanks and stops at the unit,
    // so 51200 kB gives 50.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("cannot read the resident memory");
}

std::vector<double> InChild(const std::function<std::vector<double>()>& work) {
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("cannot open a pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        close(channel[0]);
        int code = EXIT_SUCCESS;
        try {
            const std::vector<double> figures = work();
            const auto bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
            if (write(channel[1], figures.data(), figures.size() * sizeof(double)) != bytes)
                code = EXIT_FAILURE;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "doubledrop-bench: %s\n", error.what());
            code = EXIT_FAILURE;
        }
        // The child leaves without running the parent's exit handlers.
        _exit(code);
    }
    // If the parent kept this end open, its read loop below would never see the end of the pipe.
    close(channel[1]);
    std::vector<double> figures;
    double figure;
    while (read(channel[0], &figure, sizeof figure) == sizeof figure)
        figures.push_back(figure);
    close(channel[0]);
    int status = 0;
    // Waiting comes after reading: a child with more figures than the pipe holds blocks in write
    // until they are read, and could not exit before.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("a measurement failed in its child process");
    return figures;
}

DisplayKeptOpen::DisplayKeptOpen() {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0)
        throw std::runtime_error("cannot open a pipe");
    _child = fork();
    if (_child < 0)
        throw std::runtime_error("cannot start a child process");
    if (_child == 0) {
        close(ready[0]);
        // A copy of this end left in the child would keep the pipe open, and its read would not
        // end when the parent lets go.
        close(release[1]);
        const char opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? 1 : 0;
        if (write(ready[1], &opened, 1) == 1 && opened) {
            char ignored;
            // Until the parent closes its end.
            while (read(release[0], &ignored, 1) > 0) {
            }
        }
        _exit(EXIT_SUCCESS);
    }
    // With this copy closed, a child that dies before answering ends the read below with 0 bytes
    // instead of leaving it waiting.
    close(ready[1]);
    close(release[0]);
    _release = release[1];
    char opened = 0;
    const bool answered = read(ready[0], &opened, 1) == 1;
    close(ready[0]);
    if (!answered || !opened) {
        close(_release);
        waitpid(_child, nullptr, 0);
        throw std::runtime_error("cannot keep the display open");
    }
}

DisplayKeptOpen::~DisplayKeptOpen() {
    // The closing ends the child's read, so it must come before the wait, which would otherwise
    // not return.
    close(_release);
    waitpid(_child, nullptr, 0);
}

AllocationCount::AllocationCount() {
    allocations = 0;
    counting = true;
}

AllocationCount::~AllocationCount() {
    counting = false;
}

std::size_t AllocationCount::Count() const {
    return allocations.load();
}

} // namespace bench
