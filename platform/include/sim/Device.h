// Scripting interface of the simulated device: what UIDevice, UIScreen, sysctlbyname and
// NSLocale answer.
#pragma once
#include <string>
#include <vector>

namespace sim {

void setSystemVersion(const std::string& version);  // what -[UIDevice systemVersion] answers
void setUserInterfaceIdiom(long idiom);             // a UIUserInterfaceIdiom value: 0 phone, 1 pad
void setHardwareModel(const std::string& model);    // what sysctlbyname("hw.machine") answers
// The main screen's scale and its bounds in points (origin 0, 0).
void setMainScreen(double scale, double width, double height);
// What +[NSLocale preferredLanguages] answers, in order (may be empty).
void setPreferredLanguages(const std::vector<std::string>& languages);
// The identifier of +[NSLocale currentLocale], such as "de_DE".
void setCurrentLocale(const std::string& identifier);
// Turns the device: -[UIDevice orientation] answers the value (a UIDeviceOrientation) from now
// on and, when it changed while orientation notifications are generated, the device posts
// UIDeviceOrientationDidChangeNotification.
void setDeviceOrientation(int orientation);
// Back to an iPhone 6 ("iPhone7,2", phone idiom, scale 2.0, 375 x 667 points) on "9.3", with
// the platform's own preferred languages and current locale, orientation unknown and no
// orientation notifications generated.
void resetDevice();

}  // namespace sim
