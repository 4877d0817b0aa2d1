# cmake -DMENUBAR=<tq_main_menubar.xrc> -DOUTPUT_DIR=<folder> -P GenerateToolPanes.cmake
#
# Writes the resource of every tool pane that the menu bar's entries name:
# an entry with <panel>P</panel> and <picture>F</picture> becomes a button of
# pane P with the picture F, in menu order. The button's tooltip is the
# entry's label without its mnemonic, its accelerator and a closing "...";
# its help is the entry's help. Pane wxID_PANEL_<NAME>_AUI is written to
# tq_panel_<name>.xrc. The menu bar is read one element a line.
#
# Included without -P (MENUBAR set, OUTPUT_DIR unset), it only sets
# TOOL_PANE_FILES to the names of the files it would write.

cmake_minimum_required(VERSION 3.20)

if(NOT DEFINED MENUBAR)
  message(FATAL_ERROR "GenerateToolPanes.cmake needs MENUBAR")
endif()

# The pane file of a pane's resource name.
function(tool_pane_file panel out)
  string(REGEX REPLACE "^wxID_PANEL_(.*)_AUI$" "\\1" stem "${panel}")
  string(TOLOWER "${stem}" stem)
  set(${out} "tq_panel_${stem}.xrc" PARENT_SCOPE)
endfunction()

# The text of a one-line element <tag>text</tag>, or empty.
function(element_text line tag out)
  set(text "")
  if(line MATCHES "<${tag}>(.*)</${tag}>")
    set(text "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A menu label as a tooltip: "&amp;&amp;" is a written ampersand, a lone
# "&amp;" marks the mnemonic; the accelerator after "\t" and a trailing
# "..." go.
function(label_tooltip label out)
  string(REPLACE "&amp;&amp;" "\n" text "${label}")
  string(REPLACE "&amp;" "" text "${text}")
  string(REPLACE "\n" "&amp;" text "${text}")
  string(FIND "${text}" "\\t" tab)
  if(tab GREATER -1)
    string(SUBSTRING "${text}" 0 ${tab} text)
  endif()
  string(REGEX REPLACE "\\.\\.\\.$" "" text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${MENUBAR}" lines ENCODING UTF-8)

set(panels "")
set(item "")
foreach(line IN LISTS lines)
  if(line MATCHES "<object class=\"wxMenuItem\" name=\"([A-Za-z0-9_]+)\">")
    set(item "${CMAKE_MATCH_1}")
    set(label "")
    set(help "")
    set(panel "")
    set(picture "")
  elseif(item AND line MATCHES "</object>")
    if(panel)
      if(NOT picture)
        message(FATAL_ERROR "${MENUBAR}: ${item} is on ${panel} but has no <picture>")
      endif()
      if(NOT panel IN_LIST panels)
        list(APPEND panels "${panel}")
        set(buttons_${panel} "")
      endif()
      label_tooltip("${label}" tooltip)
      string(APPEND buttons_${panel}
             "      <object class=\"sizeritem\">\n"
             "        <flag>wxALL</flag>\n"
             "        <border>1</border>\n"
             "        <object class=\"wxBitmapButton\" name=\"${item}\">\n"
             "          <bitmap>${picture}</bitmap>\n"
             "          <tooltip>${tooltip}</tooltip>\n"
             "          <help>${help}</help>\n"
             "        </object>\n"
             "      </object>\n")
    endif()
    set(item "")
  elseif(item)
    if(line MATCHES "<label>")
      element_text("${line}" label label)
    elseif(line MATCHES "<help>")
      element_text("${line}" help help)
    elseif(line MATCHES "<panel>")
      element_text("${line}" panel panel)
    elseif(line MATCHES "<picture>")
      element_text("${line}" picture picture)
    endif()
  endif()
endforeach()

set(TOOL_PANE_FILES "")
foreach(panel IN LISTS panels)
  tool_pane_file("${panel}" file)
  list(APPEND TOOL_PANE_FILES "${file}")
endforeach()

if(NOT DEFINED OUTPUT_DIR)
  return()
endif()

foreach(panel IN LISTS panels)
  tool_pane_file("${panel}" file)
  set(content
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Written by the build from tq_main_menubar.xrc: edit the menu bar instead. -->\n"
      "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
      "  <object class=\"wxPanel\" name=\"${panel}\">\n"
      "    <object class=\"wxWrapSizer\">\n"
      "      <orient>wxHORIZONTAL</orient>\n"
      "${buttons_${panel}}"
      "    </object>\n"
      "  </object>\n"
      "</resource>\n")
  string(JOIN "" content ${content})
  # Written only when it changes, so that the resources are not gathered
  # again for nothing.
  file(CONFIGURE OUTPUT "${OUTPUT_DIR}/${file}" CONTENT "${content}" @ONLY)
endforeach()
