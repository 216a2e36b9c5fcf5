// The application's launch arguments: named narrow texts, each name at most once.
#pragma once
#include <boost/shared_ptr.hpp>
#include <map>
#include <string>

namespace velmar {

// One launch-argument value.
class ApplicationVariable {
public:
    ApplicationVariable() = default;
    explicit ApplicationVariable(const char* value) : m_value(value ? value : "") {}  // copies; null: empty
    const char* getStringValue() const { return m_value.c_str(); }

private:
    std::string m_value;
};

// Names ordered byte-wise. A null name is never stored and never found.
class ApplicationArguments {
public:
    // Stores the value (an empty pointer included) under the name, replacing an earlier one.
    void setApplicationVariable(const char* name, boost::shared_ptr<ApplicationVariable> value);
    // The value stored under the name; an empty pointer when the name is absent.
    boost::shared_ptr<ApplicationVariable> getApplicationVariable(const char* name) const;
    // Stores a new variable copying each entry's text of other (an empty value stays empty) under
    // the same name, in name order; later changes to other do not reach this map. Null: nothing.
    void addAll(const ApplicationArguments* other);
    size_t size() const { return m_variables.size(); }

private:
    std::map<std::string, boost::shared_ptr<ApplicationVariable>> m_variables;
};

}  // namespace velmar
