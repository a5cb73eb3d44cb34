# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The texts that the zip's README and the installer both say, each once, in Slovak
# and in English: its homepage where a packager names one, where its source is, and
# the installer's refusal to put an older version over a newer one. README.txt.in and
# globina.wxs.in take them from here, and what Globina is from the project's summaries
# (PROJECT_DESCRIPTION and GLOBINA_SUMMARY_SK).
#
# Needs PROJECT_VERSION and GLOBINA_HOMEPAGE_URL (empty when the project has none).
set(GLOBINA_SOURCE_ARCHIVE globina-${PROJECT_VERSION}-source.tar.xz)

# The README's line with the homepage, where there is one.
set(GLOBINA_TEXT_HOMEPAGE_SK "")
set(GLOBINA_TEXT_HOMEPAGE_EN "")
if(GLOBINA_HOMEPAGE_URL)
  set(GLOBINA_TEXT_HOMEPAGE_SK "\nDomovská stránka programu, aj so zdrojovým kódom: ${GLOBINA_HOMEPAGE_URL}")
  set(GLOBINA_TEXT_HOMEPAGE_EN "\nThe program's homepage, with its source: ${GLOBINA_HOMEPAGE_URL}")
endif()

set(GLOBINA_TEXT_NEWER_INSTALLED_SK "Novšia verzia programu Globina je už nainštalovaná.")
set(GLOBINA_TEXT_NEWER_INSTALLED_EN "A newer version of Globina is already installed.")
