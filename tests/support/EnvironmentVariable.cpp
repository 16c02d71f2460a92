/*
 * Sets an environment variable for the lifetime of an object, or unsets it when no value is given,
 * and has the destructor put back what the constructor found.
 */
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

void EnvironmentVariable::Assign(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}
