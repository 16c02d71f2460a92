#pragma once

#include "core/Error.h"

#include <exception>
#include <new>
#include <utility>

namespace core {

// Runs one step that is guarded on its own: a failure of the step is handed to onError as a core::Error
// and the caller goes on with its next step. Returns true when the step completed.
template <class Step, class OnError> bool Guard(Step&& step, OnError&& onError) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const Error& error) {
        onError(error);
    } catch (const std::bad_alloc&) {
        onError(Error::Standard(ErrorNumber::kOutOfMemory));
    } catch (const std::exception& failure) {
        onError(Error(ErrorNumber::kInternalError, failure.what()));
    }
    return false;
}

} // namespace core
