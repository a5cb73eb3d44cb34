# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the installer MSI from WXS with wixl, then finishes what wixl cannot write:
# it crashes (a segmentation fault while saving) on a table text with a letter
# outside code page 1252, whatever code page the package names, so the package
# gets code page 1250 first and the Slovak texts after, through msibuild. wixl also
# makes every custom action deferred and runs the registry before the installed
# programs' entry is written, which would cover the size written there.
#
#   cmake -D WIXL=… -D MSIBUILD=… -D WXS=… -D STAGE=… -D FILES=… -D ICON=… -D MSI=…
#         -D COMMENTS=… -D NEWER_INSTALLED=… -P BuildInstaller.cmake
foreach(text COMMENTS NEWER_INSTALLED)
  if(${text} MATCHES "'")
    message(FATAL_ERROR "the installer's text ${text} holds a ', which its SQL cannot")
  endif()
endforeach()

# The installed files' size (FILES, those of STAGE that are shipped) in KiB, as the
# installed programs show it.
set(bytes 0)
foreach(file IN LISTS FILES)
  file(SIZE ${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")

# wixl finds the files it packs from its working folder only: relative paths.
get_filename_component(folder ${MSI} DIRECTORY)
file(RELATIVE_PATH stage ${folder} ${STAGE})
file(RELATIVE_PATH icon ${folder} ${ICON})
set(unfinished ${MSI}.unfinished)
execute_process(
  COMMAND ${WIXL} --arch x64 -D Stage=${stage} -D Icon=${icon} -D EstimatedSize=${kib}
          -o ${unfinished} ${WXS}
  WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wixl could not build ${MSI} from ${WXS}")
endif()

# msibuild imports a table from a file of that name: the code page's pseudo-table.
file(WRITE ${folder}/_ForceCodepage.idt "\r\n\r\n1250\t_ForceCodepage\r\n")
execute_process(
  COMMAND ${MSIBUILD} ${unfinished} -i _ForceCodepage.idt
    -q "UPDATE `Property` SET `Value`='${COMMENTS}' WHERE `Property`='ARPCOMMENTS'"
    -q "UPDATE `Shortcut` SET `Description`='${COMMENTS}' WHERE `Shortcut`='GlobinaShortcut'"
    -q "UPDATE `LaunchCondition` SET `Description`='${NEWER_INSTALLED}' WHERE `Condition`='NOT WIX_DOWNGRADE_DETECTED'"
    -q "UPDATE `CustomAction` SET `Type`=51 WHERE `Action`='SetInstallLocation'"
    -q "UPDATE `CustomAction` SET `Type`=51 WHERE `Action`='SetAllUsersMenu'"
    -q "UPDATE `InstallExecuteSequence` SET `Sequence`=6500 WHERE `Action`='WriteRegistryValues'"
  WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed)
file(REMOVE ${folder}/_ForceCodepage.idt)
if(failed)
  file(REMOVE ${unfinished})
  message(FATAL_ERROR "msibuild could not finish ${MSI}")
endif()
file(RENAME ${unfinished} ${MSI})
