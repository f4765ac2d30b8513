/*
 * Describes the main window as data rather than code: FORM_DESIGN, FORM_TIMERS and FORM_MENU are
 * X-macros that call a caller-supplied X once per row, so defining X before expanding a list turns
 * the same rows into declarations, creation calls or anything else. In FORM_DESIGN every parent
 * named is Form1 or a Panel row above it, and row order is stacking order. Properties are chains
 * of setters on P(); KEY, FKEY, CMD, HEADER, ENTRY and HELP are shared heads of such chains, and
 * they take the dc colours by name. Among the rows whose parent is Form1, only Notebook, Image4,
 * Panel1, Panel24, Panel18, Label34 and Label49 lack hidden(), so every other window-level control
 * starts unseen until code shows it. In FORM_MENU the items N9 to N17 start disabled, and only N4,
 * N3, N9, N10 and N11 set the picture flag.
 */
#pragma once
// The window's design: every control with its name, parent, position, size
// and properties, in creation order (a parent before its children; later
// controls lie above earlier ones). Positions are relative to the parent.
//
//   X(kind, name, parent, left, top, width, height, properties)
//
// A width or height of 0 lets a label size itself to its caption, or a
// picture to its image.
#include "controls/Props.h"

// Colours used by name in the design.
namespace dc {
// Every colour here is a constexpr value built by rgb() from red, green and blue channels of 0 to
// 255, so rgb must be usable in constant expressions. The namespace keeps these short names apart
// from the sys:: colours that the design mixes with them. Changing one value recolours every row
// that names it. Purple, half red and half blue, is the most used text colour: command captions,
// palette prompts, error text and headers. It is also Shape1's pen and both the pen and the brush
// of Shape2, so the marker and its line stay one colour.
constexpr Color Purple = rgb(128, 0, 128);
// Teal is the caption colour of the three LabeledEdits in the figure palette, the text of
// StringGrid2, Label16, Label19 and Label50, and the background of Label13.
constexpr Color Teal = rgb(0, 128, 128);
// Navy colours the text of the tables and lists (StringGrid1, Sg, ListBox2 and ListBox4), and also
// Label9 and Label46.
constexpr Color Navy = rgb(0, 0, 128);
// Blue is the face of every KEY and FKEY key and of the "-" and "+" labels on Panel15, so changing
// it recolours both keypads at once. It is also the text of most entry-strip headers and edits,
// the Panel4 readouts, Panel24, Label106, Label22 and the last two help pages.
constexpr Color Blue = rgb(0, 0, 255);
// Maroon is used only by the argument-range headers Label3 and Label4, the edit Edit2 and the help
// page Memo3.
constexpr Color Maroon = rgb(128, 0, 0);
// Only Memo2's text uses Green in FORM_DESIGN.
constexpr Color Green = rgb(0, 128, 0);
// Red appears twice: the background of Label56 and the bold text of Label61 in the input-error
// box.
constexpr Color Red = rgb(255, 0, 0);
// Yellow is the background of Label20, Label27, Label50 and Panel15, and the text colour of Panel4
// and Label13.
constexpr Color Yellow = rgb(255, 255, 0);
// White is the key text of KEY and FKEY, the text of three CMD labels, and the brush of Shape1,
// Shape3 and Shape5. Shape3 and Shape5 both call noPen(), so each is drawn as a plain white 65 by
// 65 area at the same spot.
constexpr Color White = rgb(255, 255, 255);
// Black is used only for the text of the CBf function list and the help page Memo1.
constexpr Color Black = rgb(0, 0, 0);
// Aqua is the background of Label9 and of Panel18. Shape5 also sets it as pen colour, followed in
// the same chain by noPen().
constexpr Color Aqua = rgb(0, 255, 255);
// Lime appears only as the background of Label14.
constexpr Color Lime = rgb(0, 255, 0);
} // namespace dc

// Keys of the on-screen keyboard: white bold 19 px Arial on blue; the keys
// of whole functions in 16 px, so that "sqrt(" fits its key.
#define KEY(caption) P().cap(caption).bg(dc::Blue).fg(dc::White).font("Arial", 19, true).center()
// FKEY expands KEY's whole chain and then calls font() again, so it relies on a later font()
// replacing the earlier one; only the size changes, since both are bold Arial. It serves the
// second row of Panel7, whose keys are 36 px wide (29 for "x") against the 20 px keys of the KEY
// row above. It is also used for short captions such as "x", "x^2" and "1/x", so the whole row
// shares one size. A new key in that row should use FKEY so that its caption stays inside the key.
#define FKEY(caption) KEY(caption).font("Arial", 16, true)
// Labels of the command strip: 12 px Arial, centred, word-wrapped, hidden;
// a caption that carries the pupil's formulas is drawn smaller when long.
#define CMD(caption, bgc, fgc) P().cap(caption).hidden().bg(bgc).fg(fgc).font("Arial", 12).center().wrap().shrink()
// Headers and edits of the entry strip.
#define HEADER(caption, fgc) P().cap(caption).hidden().bg(sys::WindowBackground).fg(fgc).font("Arial", 12)
// ENTRY, unlike HEADER, sets no background, so each edit is left with whatever P() starts with,
// while the header above it gets sys::WindowBackground. text("") makes each edit start empty,
// whereas the LabeledEdits of the figure palette start with "0". Its bold 19 px Arial matches KEY,
// so text entered from the keypad looks the same in the edits as on the keys. Only Edit1 to Edit6
// use it, and the text colour is its only argument: blue, maroon, blue, blue, purple, purple.
#define ENTRY(fgc) P().hidden().fg(fgc).font("Arial", 19, true).text("")
// Help pages.
#define HELP(fgc) P().hidden().bg(sys::Window).fg(fgc).font("Arial Narrow", 12, true)

#define FORM_DESIGN(X)                                                                                             \
    /* graphic controls on the window, bottom to top */                                                            \
    X(Picture, Notebook, Form1, 596, 12, 640, 695, P().picture("Notebook").transparent())                          \
    X(Picture, Image6, Form1, 669, 36, 491, 484, P().hidden().disabled())                                          \
    X(Picture, ProizvolRisunok, Form1, 738, 150, 315, 206, P().picture("ProizvolRisunok").stretch().hidden())      \
    X(Picture, Uchastok, Form1, 759, 150, 267, 201, P().picture("Uchastok").stretch().hidden())                    \
    X(Shape, Shape5, Form1, 849, 213, 65, 65, P().hidden().pen(dc::Aqua).noPen().brush(dc::White))                 \
    X(Shape, Shape3, Form1, 849, 213, 65, 65, P().hidden().noPen().brush(dc::White))                               \
    X(Shape, Shape1, Form1, 672, 257, 10, 10,                                                                      \
      P().hidden().shape(ShapeKind::Circle).pen(dc::Purple).brush(dc::White)                                       \
          .hint("Переместить для ввода границ проектируемой фигуры "))                                             \
    X(Shape, Shape2, Form1, 678, 246, 1, 88, P().hidden().pen(dc::Purple).brush(dc::Purple))                       \
    X(Picture, Image4, Form1, 5, 4, 73, 93, P().picture("Image4").transparent())                                   \
    /* the command strip: its commands shown stand in a row (CommandStrip.h) */                                    \
    X(Panel, Panel1, Form1, 73, 3, 1262, 33, P().bg(sys::MoneyGreen))                                              \
    X(Picture, Image26, Panel1, 4, 4, 75, 24, P().picture("Image26").hidden())                                     \
    X(Label, Label9, Panel1, 83, 2, 116, 28, CMD("Выполнить заливку  выделенной фигуры", dc::Aqua, dc::Navy))      \
    X(Label, Label45, Panel1, 200, 2, 126, 28,                                                                     \
      CMD("Вычислить  площать методом Монте-Карло ", sys::AppWorkspace, dc::White))                                \
    X(Label, Label51, Panel1, 320, 2, 210, 28,                                                                     \
      CMD("Вычислить площадь фигуры  матрицей точек", sys::Cream, dc::Purple))                                     \
    X(Label, Label28, Panel1, 323, 2, 123, 28, CMD("Вычислить площадь матрицей точек", sys::Cream, dc::Purple))    \
    X(Label, Label44, Panel1, 346, 2, 110, 28, CMD("Покрыть фигуру отезками", sys::MenuHighlight, dc::White))      \
    X(Label, Label48, Panel1, 346, 2, 180, 28,                                                                     \
      CMD("Вычислить площадь суммой отрезков", sys::MenuHighlight, dc::White))                                     \
    X(Label, Label14, Panel1, 397, 2, 200, 30, CMD("Решить уравнение-В", dc::Lime, dc::Purple))                    \
    X(Label, Label18, Panel1, 448, 2, 115, 28,                                                                     \
      CMD("Вычислить площадь суммой  отрезков", sys::MenuHighlight, dc::White))                                    \
    X(Label, Label19, Panel1, 568, 2, 96, 28, CMD("Сместить основу от фигуры", sys::ButtonFace, dc::Teal))         \
    X(Label, Label58, Panel1, 614, 2, 200, 29, CMD("Решить уравнение-Т", sys::Cream, dc::Purple))                  \
    X(Label, Label50, Panel1, 670, 2, 162, 28,                                                                     \
      CMD("Рисовать медленно мышкой на экране замкнутую фигуру", dc::Yellow, dc::Teal))                            \
    X(Label, Label26, Panel1, 0, 66, 60, 60, CMD("Не забыть нажать на кнопку ввода", sys::Window, dc::Purple))     \
    X(Label, Label25, Panel1, 1176, 1, 82, 31,                                                                     \
      P().cap("Выход из программы").transparent().fg(dc::Purple).font("Segoe Print", 13, true).center().wrap())    \
    /* land-plot buttons */                                                                                        \
    X(Panel, Panel3, Form1, 160, 37, 205, 43, P().hidden().bg(sys::MoneyGreen))                                    \
    X(Label, Label17, Panel3, 4, 4, 197, 35,                                                                       \
      P().cap("Залить точками основу участка").bg(sys::Cream).fg(dc::Purple).font("Arial", 12).center().wrap())    \
    X(Label, Label32, Panel3, 4, 4, 197, 35,                                                                       \
      P().cap("Залить  точками участок").hidden().bg(sys::Cream).fg(dc::Purple).font("Arial", 12).center().wrap()) \
    /* the figure palette */                                                                                       \
    X(Panel, Panel2, Form1, 13, 206, 296, 153, P().hidden().bg(sys::MoneyGreen))                                   \
    X(Label, Label23, Panel2, 11, 2, 144, 15, P().cap("Нажать на любой объект").fg(dc::Purple))                    \
    X(Picture, Image10, Panel2, 8, 18, 20, 20, P().picture("Image10").hint("Нарисовать квадрат"))                  \
    X(Picture, Image11, Panel2, 33, 18, 20, 20, P().picture("Image11").hint("Нарисовать прямоугольник"))           \
    X(Picture, Image12, Panel2, 58, 18, 20, 20, P().picture("Image12").hint("Нарисовать окружность"))              \
    X(Picture, Image13, Panel2, 81, 18, 20, 20, P().picture("Image13").hint("Нарисовать овал"))                    \
    X(Picture, Image14, Panel2, 106, 20, 20, 20, P().picture("Image14").hint("Рисовать многоугольник"))            \
    X(Picture, Image18, Panel2, 8, 42, 20, 20, P().picture("Image18").hint("Квадрат вписан в окружность"))         \
    X(Picture, Image20, Panel2, 35, 42, 20, 20, P().picture("Image20").hint("Произвольный  рисунок"))              \
    X(Picture, Image17, Panel2, 61, 42, 20, 20, P().picture("Image17").hint("Круг в квадрате"))                    \
    X(Picture, Image24, Panel2, 84, 42, 20, 20, P().picture("Image24").hint("Земельный участок"))                  \
    X(Picture, Image16, Panel2, 106, 42, 20, 20,                                                                   \
      P().picture("Image16").hidden().hint("Нажать для рисования мышкой замкнутого контура фигуры"))               \
    X(Label, Label22, Panel2, 6, 70, 144, 20, P().cap("Создать f(x ) или удалить  ").bg(sys::Window).fg(dc::Blue)) \
    X(Label, Label20, Panel2, 154, 112, 139, 15,                                                                   \
      P().cap("Допущена ошибка ввода").hidden().bg(dc::Yellow).fg(dc::Purple))                                     \
    X(Label, Label7, Panel2, 160, 132, 97, 17,                                                                     \
      P().cap("Пример функций").hidden().hint("Нажать для ввода примера функций"))                                 \
    X(LabeledEdit, LabeledEdit1, Panel2, 13, 118, 139, 28,                                                         \
      P().cap("Размер  от 1 до 5 ").text("0").hidden().capStyle(dc::Teal, "Arial", 12))                            \
    X(Panel, Panel6, Panel2, 158, 10, 131, 100, P().hidden().bg(sys::MoneyGreen))                                  \
    X(LabeledEdit, LabeledEdit2, Panel6, 4, 20, 121, 28,                                                           \
      P().cap("Число сторон > 2-ух").text("0").hidden().capStyle(dc::Teal, "Arial", 12))                           \
    X(LabeledEdit, LabeledEdit3, Panel6, 4, 66, 114, 28,                                                           \
      P().cap("Размер  от 1 до 5").text("0").hidden().capStyle(dc::Teal, "Arial", 12))                             \
    /* the entry strip */                                                                                          \
    X(Panel, Panel12, Form1, 154, 38, 499, 65, P().hidden().bg(sys::MoneyGreen))                                   \
    X(Label, Label11, Panel12, 4, 4, 77, 28, HEADER("  Выражение 1-ой функции", dc::Blue).wrap())                  \
    X(Label, Label12, Panel12, 85, 4, 77, 28, HEADER("  Выражение 2-ой функции", dc::Blue).wrap())                 \
    X(Label, Label3, Panel12, 166, 4, 69, 28, HEADER("Начальное знач. аргум. ", dc::Maroon).wrap())                \
    X(Label, Label4, Panel12, 240, 4, 70, 28, HEADER("Конечное знач. аргум. ", dc::Maroon).wrap())                 \
    X(Label, Label5, Panel12, 315, 4, 87, 28, HEADER("Левая граница фигуры", dc::Blue).wrap())                     \
    X(Label, Label6, Panel12, 406, 4, 92, 28, HEADER("Правая граница фигуры", dc::Blue).wrap())                    \
    X(Edit, Edit1, Panel12, 2, 32, 79, 35, ENTRY(dc::Blue))                                                        \
    X(Edit, Edit2, Panel12, 82, 32, 80, 35, ENTRY(dc::Maroon))                                                     \
    X(Edit, Edit3, Panel12, 165, 32, 70, 35, ENTRY(dc::Blue))                                                      \
    X(Edit, Edit4, Panel12, 238, 32, 72, 35, ENTRY(dc::Blue))                                                      \
    X(Edit, Edit5, Panel12, 313, 32, 89, 35, ENTRY(dc::Purple))                                                    \
    X(Edit, Edit6, Panel12, 404, 32, 90, 35, ENTRY(dc::Purple))                                                    \
    /* the digit keypad */                                                                                         \
    X(Panel, Panel10, Form1, 26, 110, 423, 31, P().hidden().noBevel().bg(sys::SkyBlue))                            \
    X(Label, Label134, Panel10, 5, 4, 65, 22, KEY("Delete"))                                                       \
    X(Label, Label99, Panel10, 87, 5, 20, 20, KEY("0"))                                                            \
    X(Label, Label100, Panel10, 114, 5, 20, 20, KEY("1"))                                                          \
    X(Label, Label102, Panel10, 140, 5, 20, 20, KEY("2"))                                                          \
    X(Label, Label112, Panel10, 165, 5, 20, 20, KEY("3"))                                                          \
    X(Label, Label111, Panel10, 190, 5, 20, 20, KEY("4"))                                                          \
    X(Label, Label123, Panel10, 216, 5, 20, 20, KEY("5"))                                                          \
    X(Label, Label124, Panel10, 242, 5, 20, 20, KEY("6"))                                                          \
    X(Label, Label125, Panel10, 268, 5, 20, 20, KEY("7"))                                                          \
    X(Label, Label126, Panel10, 294, 5, 20, 20, KEY("8"))                                                          \
    X(Label, Label127, Panel10, 320, 5, 20, 20, KEY("9"))                                                          \
    X(Label, Label132, Panel10, 362, 4, 54, 22, KEY("Ввод").disabled())                                            \
    /* the function keypad */                                                                                      \
    X(Panel, Panel7, Form1, 26, 140, 423, 64, P().hidden().noBevel().bg(sys::SkyBlue))                             \
    X(Label, Label103, Panel7, 24, 5, 20, 22, KEY("("))                                                            \
    X(Label, Label104, Panel7, 52, 5, 20, 22, KEY(")"))                                                            \
    X(Label, Label128, Panel7, 80, 5, 20, 22, KEY("-"))                                                            \
    X(Label, Label129, Panel7, 109, 5, 20, 22, KEY("+"))                                                           \
    X(Label, Label130, Panel7, 138, 5, 20, 22, KEY("*"))                                                           \
    X(Label, Label110, Panel7, 166, 5, 20, 22, KEY("^"))                                                           \
    X(Label, Label131, Panel7, 192, 5, 20, 22, KEY("/"))                                                           \
    X(Label, Label135, Panel7, 219, 5, 20, 22, KEY(","))                                                           \
    X(Label, LabelDot, Panel7, 246, 5, 20, 22, KEY("."))                                                           \
    X(ComboBox, CBf, Panel7, 275, 4, 138, 24,                                                                      \
      P().hidden().text("Выбрать функцию").font("MS Sans Serif", 13).fg(dc::Black)                                 \
          .items({"x", "x^2", "x^3", "abs(x)", "1/x", "sin(x)", "cos(x)", "tan(x)", "1/tan(x)", "arctan(x)",      \
                  "ln(x)", "sqrt(x)"}))                                                                            \
    X(Label, Label113, Panel7, 5, 32, 29, 22, FKEY("x"))                                                           \
    X(Label, Label115, Panel7, 41, 32, 36, 22, FKEY("x^2"))                                                        \
    X(Label, Label122, Panel7, 82, 32, 36, 22, FKEY("x^3"))                                                        \
    X(Label, Label117, Panel7, 124, 32, 36, 22, FKEY("sin("))                                                      \
    X(Label, Label116, Panel7, 166, 32, 36, 22, FKEY("cos("))                                                      \
    X(Label, Label114, Panel7, 210, 32, 36, 22, FKEY("1/x"))                                                       \
    X(Label, Label118, Panel7, 254, 32, 36, 22, FKEY("tan("))                                                      \
    X(Label, Label119, Panel7, 297, 32, 36, 22, FKEY("Ln("))                                                       \
    X(Label, Label120, Panel7, 338, 32, 36, 22, FKEY("abs("))                                                      \
    X(Label, Label121, Panel7, 381, 32, 36, 22, FKEY("sqrt("))                                                     \
    /* the slider panel, below the entry strip's fields */                                                         \
    X(Panel, Panel22, Form1, 454, 104, 215, 102, P().hidden().bg(sys::WindowBackground))                           \
    X(Label, Label91, Panel22, 6, 2, 187, 38,                                                                      \
      P().cap("Изменить концентрацию точек ползунком не менее 5 раз").wrap().center().fg(dc::Purple))              \
    X(Picture, Image7, Panel22, 38, 50, 176, 20, P().picture("Image7"))                                            \
    X(Label, Label46, Panel22, 66, 32, 24, 20, P().bg(sys::Light3D).fg(dc::Navy).center())                         \
    X(Picture, Image8, Panel22, 83, 58, 16, 16,                                                                    \
      P().picture("Image8").hidden().transparent().hint("Перемещайте для изменения расстояния между отрезками"))   \
    X(Picture, Image19, Panel22, 76, 58, 16, 16, P().picture("Image19").hidden().transparent())                    \
    X(Picture, Image9, Panel22, 97, 58, 16, 16,                                                                    \
      P().picture("Image9").transparent().hint("Перемещайте для изменения расстояния между точками"))              \
    X(Picture, Image27, Panel22, 122, 57, 16, 16, P().picture("Image27").transparent())                            \
    X(Label, Label56, Panel22, 181, 68, 15, 15, P().cap("X").bg(dc::Red).fg(dc::White).center())                   \
    /* readouts of one measurement */                                                                              \
    X(Panel, Panel4, Form1, 310, 206, 355, 153,                                                                    \
      P().hidden().bg(sys::MoneyGreen).fg(dc::Yellow).font("MS Sans Serif", 13, true))                             \
    X(Label, Label36, Panel4, 3, 7, 0, 0, P().fg(dc::Blue).font("Arial", 13).shrink())                             \
    X(Label, Label2, Panel4, 3, 24, 0, 0, P().fg(dc::Blue).font("Arial", 13).shrink())                             \
    X(Label, Label1, Panel4, 3, 46, 0, 0, P().cap("Коэфициент").fg(dc::Purple).font("Arial Narrow", 15).shrink())  \
    X(Label, Label55, Panel4, 3, 94, 0, 0, P().fg(dc::Blue).font("Arial", 15).shrink())                            \
    X(Label, Label37, Panel4, 3, 120, 344, 31, P().fg(dc::Blue).font("Arial", 13).wrap().shrink())                 \
    /* comparison of the methods */                                                                                \
    X(Panel, Panel9, Form1, 310, 206, 356, 152, P().hidden().bg(sys::MoneyGreen))                                  \
    X(Label, Label8, Panel9, 8, 2, 0, 0, P().hidden().fg(dc::Purple))                                              \
    X(Grid, StringGrid1, Panel9, 6, 30, 328, 92,                                                                   \
      P().grid(2, 4, 200, 22).widths({130, 192}).fixed(0, 0).bg(sys::Cream).fg(dc::Navy)                          \
          .font("MS Sans Serif", 13))                                                                              \
    X(Label, Label21, Panel9, 15, 126, 290, 23,                                                                    \
      P().cap("Вычислить среднее значение площади  ").hidden().bg(sys::SkyBlue).fg(dc::Purple).center())          \
    /* results table */                                                                                            \
    X(Panel, Panel8, Form1, 42, 363, 594, 278, P().hidden().bg(sys::MoneyGreen))                                   \
    X(Grid, Sg, Panel8, 4, 3, 586, 46,                                                                             \
      P().hidden().grid(6, 2, 120, 21).widths({30, 116, 119, 100, 97, 104}).headerFont(11).fixed(0, 0).editable() \
          .vscroll().bg(sys::Window).fg(dc::Navy).font("MS Sans Serif", 13))                                       \
    X(ListBox, ListBox2, Panel8, 19, 186, 616, 13, P().noBorder().bg(sys::MoneyGreen).fg(dc::Navy))                \
    X(Label, Label43, Panel8, 122, 199, 397, 35,                                                                   \
      P().hidden().wrap().center().fg(dc::Purple)                                                                  \
          .cap("  Выделить мышкой строку для обнуления в ней площади фигуры, значение которой заметно отличается " \
               "от  других "))                                                                                     \
    X(Label, Label15, Panel8, 198, 237, 238, 20, P().bg(dc::White).fg(dc::Purple).center())                       \
    /* parameters of the base */                                                                                   \
    X(Panel, Panel13, Form1, 741, 426, 205, 106, P().hidden().bg(sys::MoneyGreen))                                 \
    X(Grid, StringGrid2, Panel13, 6, 6, 193, 91,                                                                   \
      P().grid(2, 4, 144, 24).widths({110, 79}).heights({24, 23, 24, 24}).fg(dc::Teal)                            \
          .font("MS Sans Serif", 13))                                                                              \
    /* roots of the equation */                                                                                    \
    X(Panel, Panel14, Form1, 730, 426, 256, 215, P().hidden().bg(sys::MoneyGreen))                                 \
    X(Label, Label52, Panel14, 6, 3, 244, 56, P().cap("Количество корней").wrap().center().fg(dc::Purple).shrink()) \
    X(ListBox, ListBox4, Panel14, 21, 62, 217, 116, P().bg(sys::Window).fg(dc::Navy))                              \
    X(Panel, Panel15, Panel14, -6, 193, 263, 22,                                                                   \
      P().hidden().bg(dc::Yellow).fg(dc::Purple).cap("Изменить размер точек  пересечения")                         \
          .hint("Щелчок для удаления  панели"))                                                                    \
    X(Label, Label42, Panel15, 12, 2, 18, 18, P().cap("-").bg(dc::Blue).fg(dc::White).center().font("Arial", 15, true)) \
    X(Label, Label41, Panel15, 236, 2, 18, 18, P().cap("+").bg(dc::Blue).fg(dc::White).center().font("Arial", 15, true)) \
    /* the input-error box */                                                                                      \
    X(Panel, Panel5, Form1, 314, 237, 199, 104, P().hidden().bg(sys::MoneyGreen))                                  \
    X(Picture, Image5, Panel5, 5, 3, 22, 23, P().picture("Image5"))                                                \
    X(Label, Label61, Panel5, 27, 3, 139, 22,                                                                      \
      P().cap("Ошибка ввода!").bg(sys::Window).fg(dc::Red).font("MS Sans Serif", 13, true).center())              \
    X(Label, Label27, Panel5, 5, 27, 184, 72, P().bg(dc::Yellow).fg(dc::Purple).center().wrap())                   \
    X(Button, Button1, Panel5, 166, 3, 23, 23, P().cap("Ok"))                                                      \
    /* opening banner and author card */                                                                           \
    X(Panel, Panel24, Form1, 32, 642, 635, 24,                                                                     \
      P().noBevel().bg(sys::SkyBlue).fg(dc::Blue).font("Segoe Print", 20, true)                                    \
          .cap("Площадь фигур, ограниченных математическими кривыми").center())                                             \
    X(Panel, Panel18, Form1, 704, 44, 330, 282, P().noBevel().bg(dc::Aqua))                                        \
    X(Picture, Image31, Panel18, 291, 21, 187, 193, P().picture("Image31"))                                        \
    X(Label, Label106, Panel18, 152, 250, 0, 0, P().cap("Автор").fg(dc::Blue).font("Times New Roman", 19, true))   \
    /* labels on the window */                                                                                     \
    X(Label, Label13, Form1, 675, 93, 0, 0, P().hidden().bg(dc::Teal).fg(dc::Yellow).font("Arial", 19, true))      \
    X(Label, Label34, Form1, 742, 400, 0, 0, P().transparent().fg(dc::White).font("Times New Roman", 19, true))    \
    X(Label, Label49, Form1, 366, 664, 5, 16, P())                                                                 \
    X(Label, Label59, Form1, 640, 406, 312, 17,                                                                    \
      P().cap("Ждите окончания заполнения точками !").hidden().bg(sys::HotLight).fg(dc::White)                     \
          .font("Arial", 15).center().shrink())                                                                    \
    X(Label, Label16, Form1, 954, 384, 122, 46,                                                                    \
      P().cap("Уменьшить горизонтальные границы фигуры").hidden().bg(sys::Window).fg(dc::Teal).wrap().center())    \
    /* help pages, above everything */                                                                             \
    X(Memo, Memo1, Form1, 656, 41, 360, 310, HELP(dc::Black))                                                      \
    X(Memo, Memo2, Form1, 666, 130, 384, 447, HELP(dc::Green))                                                     \
    X(Memo, Memo3, Form1, 662, 40, 440, 588, HELP(dc::Maroon))                                                     \
    X(Memo, Memo4, Form1, 658, 46, 367, 441, HELP(dc::Blue))                                                       \
    X(Memo, Memo5, Form1, 658, 46, 444, 448, HELP(dc::Blue))

// Timers: X(name, interval in ms, enabled at start)
#define FORM_TIMERS(X)                                                                                             \
    X(Timer1, 50, true)                                                                                            \
    X(Timer2, 200, true)                                                                                           \
    X(Timer3, 250, false)                                                                                          \
    X(Timer4, 250, false)                                                                                          \
    X(Timer5, 80, false)

// The main menu: X(name, parent item or MainMenu1, caption, enabled, picture)
#define FORM_MENU(X)                                                                                               \
    X(File1, MainMenu1, "File", true, false)                                                                       \
    X(NSaveWork, File1, "Сохранить работу…", true, false)                                                          \
    X(NOpenWork, File1, "Открыть работу…", true, false)                                                            \
    X(NPupil, File1, "Ученик и класс…", true, false)                                                               \
    X(NSaveResults, File1, "Сохранить результаты…", true, false)                                                   \
    X(NSaveReport, File1, "Сохранить отчёт…", true, false)                                                         \
    X(NPrint, File1, "Печать…", true, false)                                                                       \
    X(NSavePicture, File1, "Сохранить рисунок…", true, false)                                                      \
    X(N1, File1, "Выход", true, false)                                                                             \
    X(N5, MainMenu1, "Информация о программе", true, false)                                                        \
    X(N2, MainMenu1, "Работа с программой", true, false)                                                           \
    X(N4, N2, "Интерфейс программного окна", true, true)                                                           \
    X(N3, N2, "Ввод функций", true, true)                                                                          \
    X(N6, N2, "Ввод предельных  значений  аргументов функций", true, false)                                        \
    X(N8, N2, "Ввод значений пределов заливки фигуры", true, false)                                                \
    X(N7, MainMenu1, "Опции", true, false)                                                                         \
    X(N9, N7, "Построить графики", false, true)                                                                    \
    X(N10, N7, "Выполнить заливку", false, true)                                                                   \
    X(N11, N7, "Залить фигуру различными цветами", false, true)                                                    \
    X(N12, N7, "Вычислить площадь  методом Монте-Карло", false, false)                                             \
    X(N13, N7, "Вычислить площадь  методом сумм  отрезков", false, false)                                          \
    X(N14, N7, "Показ разноцветных полос фигуры", false, false)                                                    \
    X(N15, N7, "Выбор оптимального варианта  площадей", false, false)                                              \
    X(N16, N7, "Вычислить погрешности", false, false)                                                              \
    X(N17, N7, "Вывести ответ", false, false)                                                                     \
    /* windows added beside the main one */                                                                        \
    X(N18, MainMenu1, "Точность", true, false)                                                                     \
    X(NExact, N18, "Точная площадь и погрешности", true, false)                                                    \
    X(NConvergence, N18, "Сходимость методов", true, false)
