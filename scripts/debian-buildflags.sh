# Sourced by the build scripts: Debian's hardening flags for a packaged build
# (fortify, stack protector, full RELRO with bind-now), in the variables that
# CMake reads when it first configures a build folder.
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
