// A game that calls the SDK alone and none of the simulated platform's interface: linked with
// --as-needed it names only libKorvanta, which must then find the simulated platform by itself.
#include "sdk/CKorvantaSDK.h"
#include <cstdio>

int main() {
    const Korvanta::Error error = Korvanta::ERROR_SESSION_NOT_STARTED;
    std::printf("%s\n", CKorvantaSDK::getStringForError(error));
    return 0;
}
