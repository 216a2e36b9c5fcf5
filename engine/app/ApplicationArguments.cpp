/*
 * Keeps launch arguments in a map from name to shared value, and copies another set's values into
 * its own.
 */
#include "engine/app/ApplicationArguments.h"

namespace velmar {

void ApplicationArguments::setApplicationVariable(const char* name, boost::shared_ptr<ApplicationVariable> value) {
    // operator[] replaces any earlier value under that name; a null name is dropped.
    if (name != nullptr) m_variables[name] = value;
}

boost::shared_ptr<ApplicationVariable> ApplicationArguments::getApplicationVariable(const char* name) const {
    if (name == nullptr) return boost::shared_ptr<ApplicationVariable>();
    auto found = m_variables.find(name);
    return found == m_variables.end() ? boost::shared_ptr<ApplicationVariable>() : found->second;
}

void ApplicationArguments::addAll(const ApplicationArguments* other) {
    if (other == nullptr) return;
    for (const auto& entry : other->m_variables) {
        boost::shared_ptr<ApplicationVariable> copy;
        // A new object for each entry, so later changes made through the other set's pointers do
        // not reach this one.
        if (entry.second) copy.reset(new ApplicationVariable(*entry.second));
        m_variables[entry.first] = copy;
    }
}

}  // namespace velmar
