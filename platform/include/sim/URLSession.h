// Scripting interface of the simulated NSURLSession.
#pragma once
#include <string>
#include <vector>

namespace sim {

struct SentRequest {
    std::string method;
    std::string url;
    std::string body;  // the body bytes as sent
};

void setGivesDataTasks(bool give);         // whether dataTaskWithRequest: gives a task (yes by default)
std::vector<SentRequest> sentRequests();   // every data task resumed, in order
void resetURLSession();                    // gives tasks again, forgets the requests sent

}  // namespace sim
