# What a classroom computer gets: the program and its library of charts and
# printing, its desktop entry, its icon,
# its description for software centres and the type of its work files, nothing else; `cpack -G DEB` (make package) wraps them into a Debian
# package that depends on Debian's Qt 6 and the fonts the window uses.
include(GNUInstallDirs)
install(TARGETS areameter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The library of the convergence chart and of printing, in the package's
# private folder, where the program looks for it from its own folder.
install(TARGETS areameter-charts LIBRARY DESTINATION ${AREA_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/areameter.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/areameter.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/invalid.school.areameter.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The work file's type; Debian's shared-mime-info rebuilds its database from
# this folder when the package is installed.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/areameter-work.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME areameter)
set(CPACK_PACKAGE_VERSION 1.1.0)
set(CPACK_PACKAGE_VENDOR "Мастерская «Школьная геометрия»")
set(CPACK_PACKAGE_CONTACT "Мастерская «Школьная геометрия» <geometry@school.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Площадь фигур: учебная программа по геометрии")
set(CPACK_PACKAGE_DESCRIPTION "Ученик выбирает фигуру (квадрат, круг, многоугольник, рисунок, фигуру между графиками двух функций) и видит каждый этап измерения её площади: матрицей точек, методом Монте-Карло и суммой отрезков.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://school.invalid/areameter")
# The libraries the program links and the fonts its window and pictures are
# drawn with (the platform plugins come with libqt6gui6, the printing
# through CUPS with libqt6printsupport6, the convergence chart with
# libqt6charts6 and its SVG drawing with libqt6svg6), and the toolkit's
# Russian translations, which its file and print dialogs and the reasons of
# a failed save speak (qt6-translations-l10n).
set(AREA_DEB_DEPENDS
    "libc6 (>= 2.34)"
    "libstdc++6 (>= 12)"
    "libgcc-s1"
    "libqt6core6 (>= 6.4.2)"
    "libqt6gui6 (>= 6.4.2)"
    "libqt6widgets6 (>= 6.4.2)"
    "libqt6printsupport6 (>= 6.4.2)"
    "libqt6charts6 (>= 6.4.2)"
    "libqt6svg6 (>= 6.4.2)"
    qt6-translations-l10n
    fonts-liberation
    fonts-liberation2
    fonts-dejavu-core
    fonts-dejavu-extra
    fonts-comfortaa)
list(JOIN AREA_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
