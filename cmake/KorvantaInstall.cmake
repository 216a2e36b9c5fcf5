# What `cmake --install` puts in place for a game: the two shared libraries, the public headers
# under include/Korvanta (the simulated platform's under include/Korvanta/platform, the zip
# interface under include/Korvanta/minizip), a CMake package exporting Korvanta::Korvanta and
# Korvanta::SimulatedPlatform, and korvanta.pc for builds without CMake.
include(CMakePackageConfigHelpers)

# The headers a game includes; internal ones (the platform halves, the service bridges, the ads
# hub, the session core and its data readers) stay in the tree.
file(GLOB KORVANTA_PUBLIC_HEADERS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/engine/io/*.h ${CMAKE_SOURCE_DIR}/engine/app/*.h
  ${CMAKE_SOURCE_DIR}/engine/math/*.h)
list(REMOVE_ITEM KORVANTA_PUBLIC_HEADERS engine/io/tarv_file_ios.h)
list(APPEND KORVANTA_PUBLIC_HEADERS
  engine/ios/KorvantaIOSAppDelegate.h engine/ios/TarvAppAnimationLayer.h
  engine/ios/KorvantaTimeDelegateObjc.h engine/ios/NSStringUtil.h
  sdk/CKorvantaSDK.h sdk/KorvantaSDK.h sdk/KorvantaError.h sdk/CKorvantaAnalytics.h sdk/KorvantaAnalytics.h
  sdk/ads/CKorvantaAds.h sdk/ads/KorvantaAds.h sdk/ads/CKorvantaAdDef.h sdk/ads/KorvantaAdDef.h
  sdk/ads/CKorvantaAdsListener.h sdk/ads/KorvantaAdsDelegate.h
  sdk/analytics/Analytics.h sdk/analytics/AnalyticsInterface.h
  sdk/services/MoPub.h sdk/services/AdColonyAd.h sdk/services/ConnectivityUtil.h
  sdk/services/KorvantaUserFeedback.h sdk/services/CKorvantaReachability.h
  sdk/services/CKorvantaReachabilityFactory.h sdk/services/KorvantaReachabilityStatus.h
  sdk/services/KorvantaReachabilityDelegate.h)
foreach(header IN LISTS KORVANTA_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Korvanta/${folder})
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Korvanta/platform)
# The interface of the zip reader and writer that the library carries inside.
find_path(MINIZIP_INCLUDE_DIR minizip/unzip.h REQUIRED)
install(FILES ${MINIZIP_INCLUDE_DIR}/minizip/unzip.h ${MINIZIP_INCLUDE_DIR}/minizip/zip.h
              ${MINIZIP_INCLUDE_DIR}/minizip/ioapi.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Korvanta/minizip)

# The SDK's library finds the simulated platform's beside it, wherever the prefix lies.
set_target_properties(Korvanta PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS Korvanta korvanta_platform EXPORT KorvantaTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
set(KORVANTA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Korvanta)
install(EXPORT KorvantaTargets NAMESPACE Korvanta:: DESTINATION ${KORVANTA_CMAKE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/KorvantaConfig.cmake.in
  ${CMAKE_BINARY_DIR}/KorvantaConfig.cmake INSTALL_DESTINATION ${KORVANTA_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/KorvantaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/KorvantaConfig.cmake ${CMAKE_BINARY_DIR}/KorvantaConfigVersion.cmake
              ${CMAKE_SOURCE_DIR}/cmake/KorvantaGNUstep.cmake
        DESTINATION ${KORVANTA_CMAKE_DIR})

# pkg-config: one set of flags for C++ and Objective-C++ alike, the simulated platform included,
# and the run path to the libraries, so a program built with them starts as it is. The prefix is
# found from where the file lies.
file(RELATIVE_PATH KORVANTA_PC_PREFIX_FROM_PCFILE /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" KORVANTA_PC_PREFIX_FROM_PCFILE "${KORVANTA_PC_PREFIX_FROM_PCFILE}")
list(JOIN GNUSTEP_OBJCXX_FLAGS " " KORVANTA_PC_OBJC_FLAGS)
list(JOIN GNUSTEP_LIBS " " KORVANTA_PC_GNUSTEP_LIBS)
configure_file(${CMAKE_SOURCE_DIR}/cmake/korvanta.pc.in ${CMAKE_BINARY_DIR}/korvanta.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/korvanta.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
