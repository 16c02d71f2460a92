#include "tests/support/EnvironmentVariable.h"

#include <cstdlib>
#include <utility>

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name)) {
    if (const char* previous = std::getenv(m_name.c_str())) {
        m_previous = previous;
    }
    Assign(m_name, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    Assign(m_name, m_previous);
}

// The C runtime's copy of the environment is the one getenv reads; _putenv_s keeps the process's in step. An
// empty value removes the variable there, so a variable set to "" cannot be told from a missing one.
void EnvironmentVariable::Assign(const std::string& name, const std::optional<std::string>& value) {
    _putenv_s(name.c_str(), value ? value->c_str() : "");
}
