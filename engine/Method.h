// A method descriptor of the runtime type registry. The engine only finds methods by name; what
// else a descriptor holds, and how a method is called, belongs to the game that makes it.
#pragma once
#include <string>

namespace velmar {
namespace rt {

class Method {
public:
    explicit Method(const std::string& name) : m_name(name) {}
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

}  // namespace rt
}  // namespace velmar
