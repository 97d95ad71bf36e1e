/*
 * Ends the run by raising a flag; the first request sets the exit code, and the first failure is
 * the one kept.
 */
#include "engine/system/application.h"

#include "engine/system/log.h"

#include <cstdlib>

namespace engine {

void Application::Quit(int exitCode) {
    if (!Self()._isQuitting.exchange(true))
        Self()._exitCode = exitCode;
}

void Application::Fail(const std::string& cause) {
    if (!Failure())
        Self()._failure = cause;
    Quit(EXIT_FAILURE);
    Log::Close();
    throw DataError(cause);
}

} // namespace engine
