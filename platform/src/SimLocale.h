// Inside the simulated platform: the locale settings of sim/Device.h.
#pragma once

namespace sim {

void resetLocale();  // the platform's own preferred languages and current locale again

}  // namespace sim
