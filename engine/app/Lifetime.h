// Tells code that calls into the game whether the game deleted the object meanwhile: a weak
// reference that expires when its owner is destroyed. A later owner at the same address has a
// token of its own, so it is never mistaken for the one that went.
#pragma once
#include <memory>

namespace velmar {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const void> watch() const { return m_token; }  // expires with the owner

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

}  // namespace velmar
