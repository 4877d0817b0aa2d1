#include "export/eps/PostScriptProlog.h"

#include <string>

namespace
{
// A quadratic Bezier segment from the current point, as the cubic curve with
// the same shape.
const char conicto[] = "/conicto {\n"
                       "  /to_y exch def\n"
                       "  /to_x exch def\n"
                       "  /conic_cntrl_y exch def\n"
                       "  /conic_cntrl_x exch def\n"
                       "  currentpoint\n"
                       "  /p0_y exch def\n"
                       "  /p0_x exch def\n"
                       "  /p1_x p0_x conic_cntrl_x p0_x sub 2 3 div mul add def\n"
                       "  /p1_y p0_y conic_cntrl_y p0_y sub 2 3 div mul add def\n"
                       "  /p2_x p1_x to_x p0_x sub 1 3 div mul add def\n"
                       "  /p2_y p1_y to_y p0_y sub 1 3 div mul add def\n"
                       "  p1_x p1_y p2_x p2_y to_x to_y curveto\n"
                       "} bind def\n";

// x y xradius yradius startangle endangle ellipse: appends the arc of the
// ellipse to the path without painting it.
const char ellipse[] = "/ellipsedict 8 dict def\n"
                       "ellipsedict /mtrx matrix put\n"
                       "/ellipse {\n"
                       "  ellipsedict begin\n"
                       "  /endangle exch def\n"
                       "  /startangle exch def\n"
                       "  /yrad exch def\n"
                       "  /xrad exch def\n"
                       "  /y exch def\n"
                       "  /x exch def\n"
                       "  /savematrix mtrx currentmatrix def\n"
                       "  x y translate\n"
                       "  xrad yrad scale\n"
                       "  0 0 1 startangle endangle arc\n"
                       "  savematrix setmatrix\n"
                       "  end\n"
                       "} def\n";

// x y xradius yradius startangle endangle fill ellipticarc: a filled pie
// slice when fill is true (the arc begins with a line from the centre), else
// the stroked arc.
const char ellipticarc[] = "/ellipticarc {\n"
                           "  { 6 copy pop pop pop pop moveto ellipse fill }\n"
                           "  { ellipse stroke } ifelse\n"
                           "} def\n";

// Level 1 interpreters without colour images get the bitmaps in grey.
const char colorimage[] = "% define 'colorimage' if it isn't defined\n"
                          "/colorimage where { pop } {\n"
                          "  /colortogray {\n"
                          "    /rgbdata exch store\n"
                          "    rgbdata length 3 idiv\n"
                          "    /npixels exch store\n"
                          "    /rgbindx 0 store\n"
                          "    0 1 npixels 1 sub {\n"
                          "      grays exch\n"
                          "      rgbdata rgbindx       get 20 mul\n"
                          "      rgbdata rgbindx 1 add get 32 mul\n"
                          "      rgbdata rgbindx 2 add get 12 mul\n"
                          "      add add 64 idiv\n"
                          "      put\n"
                          "      /rgbindx rgbindx 3 add store\n"
                          "    } for\n"
                          "    grays 0 npixels getinterval\n"
                          "  } bind def\n"
                          "  /mergeprocs {\n"
                          "    dup length\n"
                          "    3 -1 roll\n"
                          "    dup length\n"
                          "    dup\n"
                          "    5 1 roll\n"
                          "    3 -1 roll\n"
                          "    add\n"
                          "    array cvx\n"
                          "    dup\n"
                          "    3 -1 roll\n"
                          "    0 exch\n"
                          "    putinterval\n"
                          "    dup\n"
                          "    4 2 roll\n"
                          "    putinterval\n"
                          "  } bind def\n"
                          "  /colorimage {\n"
                          "    pop pop\n"
                          "    {colortogray} mergeprocs\n"
                          "    image\n"
                          "  } bind def\n"
                          "} ifelse\n";

// fontname reencodeISO: a copy of the font under the same name whose
// encoding is ISO Latin-1, the narrow character set the text is written in;
// leaves the name and the new font for "def".
const char reencodeISO[] = "/reencodeISO {\n"
                           "  dup dup findfont dup length dict begin\n"
                           "  { 1 index /FID ne { def } { pop pop } ifelse } forall\n"
                           "  /Encoding ISOLatin1Encoding def\n"
                           "  currentdict end definefont\n"
                           "} def\n";

const char latin1First[] =
    "/ISOLatin1Encoding [\n"
    "/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef\n"
    "/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef\n"
    "/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef\n"
    "/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef\n"
    "/space/exclam/quotedbl/numbersign/dollar/percent/ampersand/quoteright\n"
    "/parenleft/parenright/asterisk/plus/comma/minus/period/slash\n"
    "/zero/one/two/three/four/five/six/seven/eight/nine/colon/semicolon\n"
    "/less/equal/greater/question/at/A/B/C/D/E/F/G/H/I/J/K/L/M/N\n"
    "/O/P/Q/R/S/T/U/V/W/X/Y/Z/bracketleft/backslash/bracketright\n"
    "/asciicircum/underscore/quoteleft/a/b/c/d/e/f/g/h/i/j/k/l/m\n"
    "/n/o/p/q/r/s/t/u/v/w/x/y/z/braceleft/bar/braceright/asciitilde\n"
    "/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef\n"
    "/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef/.notdef\n"
    "/.notdef/dotlessi/grave/acute/circumflex/tilde/macron\n"
    "/breve/dotaccent/dieresis/.notdef/ring/cedilla/.notdef/hungarumlaut\n";

const char latin1Second[] =
    "/ogonek/caron/space/exclamdown/cent/sterling/currency/yen/brokenbar\n"
    "/section/dieresis/copyright/ordfeminine/guillemotleft/logicalnot\n"
    "/hyphen/registered/macron/degree/plusminus/twosuperior/threesuperior\n"
    "/acute/mu/paragraph/periodcentered/cedilla/onesuperior/ordmasculine\n"
    "/guillemotright/onequarter/onehalf/threequarters/questiondown\n"
    "/Agrave/Aacute/Acircumflex/Atilde/Adieresis/Aring/AE/Ccedilla\n"
    "/Egrave/Eacute/Ecircumflex/Edieresis/Igrave/Iacute/Icircumflex\n"
    "/Idieresis/Eth/Ntilde/Ograve/Oacute/Ocircumflex/Otilde/Odieresis\n"
    "/multiply/Oslash/Ugrave/Uacute/Ucircumflex/Udieresis/Yacute/Thorn\n"
    "/germandbls/agrave/aacute/acircumflex/atilde/adieresis/aring/ae\n"
    "/ccedilla/egrave/eacute/ecircumflex/edieresis/igrave/iacute\n"
    "/icircumflex/idieresis/eth/ntilde/ograve/oacute/ocircumflex/otilde\n"
    "/odieresis/divide/oslash/ugrave/uacute/ucircumflex/udieresis/yacute\n"
    "/thorn/ydieresis] def\n";

// x1 y1 x2 y2 x3 y3 DrawSplineSection: a line to the first point and the
// curve to the third that the second pulls at.
const char splineSection[] = "/DrawSplineSection {\n"
                             "  /y3 exch def\n"
                             "  /x3 exch def\n"
                             "  /y2 exch def\n"
                             "  /x2 exch def\n"
                             "  /y1 exch def\n"
                             "  /x1 exch def\n"
                             "  /xa x1 x2 x1 sub 0.666667 mul add def\n"
                             "  /ya y1 y2 y1 sub 0.666667 mul add def\n"
                             "  /xb x3 x2 x3 sub 0.666667 mul add def\n"
                             "  /yb y3 y2 y3 sub 0.666667 mul add def\n"
                             "  x1 y1 lineto\n"
                             "  xa ya xb yb x3 y3 curveto\n"
                             "} def\n";
} // namespace

const char* PostScriptProlog()
{
    static const std::string prolog = std::string(conicto) + ellipse + ellipticarc + colorimage + reencodeISO +
                                      latin1First + latin1Second + splineSection;
    return prolog.c_str();
}
