/*
 * Checks each of the 64 catalogue topics twice: as data in Catalogue::instance(), and as what
 * FakeWindow's viewer leaves in the clip panel after loading it. kTopics gives per topic the
 * texts, mode, grid, hidden buttons, picture and first and last media key. kKeys and kKeyLists pin
 * every key, including the ones that break the prefix/prefixN/prefixN- form. panelState flattens
 * the panel into lines so a test can compare whole loads. Further tests cover totals over the
 * catalogue, shared excerpts, repeated loads, switching between programme and question topics, and
 * refused topic numbers.
 */
#include "assets/PhotoStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"

#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The catalogue's topics as they are listed: series, ranges, mode, clip count,
// grid, the buttons a load hides, the picture, the key prefix and the first and
// last key.
struct TopicExpect {
    // Topic number, 1 to 64, also the number passed to loadTopic.
    int number;
    int series;           // 1 to 24; 0 for the question series, whose texts are given whole
    const char* tooltip;  // the range after the series' name, or the whole text for series 0
    const char* title;    // likewise
    // Expected clipModeName: Paksa for topics 1 to 38, Ask for 39 to 64.
    const char* mode;
    // Number of clips; the slot at this number must hold lastKey and every slot after it must be
    // empty.
    int clips;
    GridId layout;
    int hiddenFirst;  // the buttons the load hides, hiddenFirst to hiddenLast; 0, 0 for none
    int hiddenLast;
    int picture;  // the Photo index of every clip; -1 where each clip has its own
    // Prefix handed to followsRule for every key of the topic.
    const char* prefix;
    const char* firstKey;
    const char* lastKey;
};

// Topics 4 and 5 show how series texts are built: both take series 4's name, giving tooltips "name
// 1-20" and "name 21-40" and titles "4. name 1-20" and "5. name 21-40". Topic 2's 21 clips in a
// 25-place grid hide buttons 22 to 25. Topic 16 has one key as both first and last because its
// clips share it.
const TopicExpect kTopics[] = {
    {1, 1, "", "", "Paksa", 12, GridId::TwelveButtons, 0, 0, -1, "vu", "vu/vu1/vu1-", "vu/vu15/vu15-"},
    {2, 2, "", "", "Paksa", 21, GridId::TwentyFiveButtons, 22, 25, 24, "ko", "ko/ko2/ko2-", "ko/ko27/ko27-"},
    {3, 3, "", "", "Paksa", 15, GridId::FifteenButtons, 0, 0, 15, "rim", "rim/rim1/rim1-", "rim/rim15/rim15-"},
    {4, 4, "1-20", "1-20", "Paksa", 20, GridId::TwentyButtons, 0, 0, 12, "yel", "yel/yel1/yel1-", "yel/yel21/yel21-"},
    {5, 4, "21-40", "21-40", "Paksa", 20, GridId::TwentyButtons, 0, 0, 13, "yel", "yel/yel22/yel22-",
     "yel/yel42/yel42-"},
    {6, 5, "1-25", "1-25", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 17, "mu", "mu/mu1/mu1-", "mu/mu33/mu33-"},
    {7, 5, "26-50", "26-50", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 18, "mu", "mu/mu34/mu34-", "mu/mu58/mu58-"},
    {8, 5, "51-57", "51-57", "Paksa", 7, GridId::TwentyFiveButtons, 8, 25, 19, "mu", "mu/mu59/mu59-", "mu/mu66/mu66-"},
    {9, 6, "", "", "Paksa", 7, GridId::EightButtons, 8, 8, 33, "go", "go/go1/go1-", "go/go8/go8-"},
    {10, 7, "", "", "Paksa", 12, GridId::FifteenButtons, 13, 15, 43, "ja", "ja/ja1/ja1-", "ja/ja12/ja12-"},
    {11, 8, "", "", "Paksa", 9, GridId::TenButtons, 10, 10, 36, "lu", "lu/lu1/lu1-", "lu/lu9/lu9-"},
    {12, 9, "1-20", "1-20", "Paksa", 20, GridId::TwentyButtons, 0, 0, 61, "ke", "ke/ke1/ke1-", "ke/ke20/ke20-"},
    {13, 9, "21-37", "21-37", "Paksa", 17, GridId::TwentyButtons, 18, 20, 62, "ke", "ke/ke21/ke21-", "ke/ke38/ke38-"},
    {14, 10, "", "", "Paksa", 23, GridId::TwentyFiveButtons, 24, 25, 57, "vo", "vo/vo1/vo1-", "vo/vo23/vo23-"},
    {15, 11, "", "", "Paksa", 7, GridId::TenButtons, 8, 10, 37, "ru", "ru/ru1/ru1-", "ru/ru7/ru7-"},
    {16, 12, "", "", "Paksa", 19, GridId::TwentyButtons, 20, 20, 38, "zolt", "zolt/zolt1/zolt1-", "zolt/zolt1/zolt1-"},
    {17, 13, "", "", "Paksa", 4, GridId::SixButtons, 5, 6, 20, "ga", "ga/ga1/ga1-", "ga/ga4/ga4-"},
    {18, 14, "", "", "Paksa", 11, GridId::FifteenButtons, 12, 15, 55, "ni", "ni/ni1/ni1-", "ni/ni11/ni11-"},
    {19, 15, "", "", "Paksa", 4, GridId::SixButtons, 5, 6, 54, "hu", "hu/hu1/hu1-", "hu/hu6/hu6-"},
    {20, 16, "", "", "Paksa", 20, GridId::TwentyButtons, 0, 0, 60, "yi", "yi/yi1/yi1-", "yi/yi20/yi20-"},
    {21, 17, "", "", "Paksa", 6, GridId::SixButtons, 0, 0, 11, "we", "we/we1/we1-", "we/we6/we6-"},
    {22, 18, "1-25", "1-25", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 63, "jorn", "jorn/jorn1/jorn1-",
     "jorn/jorn37/jorn37-"},
    {23, 18, "26-44", "26-44", "Paksa", 19, GridId::TwentyFiveButtons, 20, 25, 64, "jorn", "jorn/jorn37/jorn37-",
     "jorn/jorn72/jorn72-"},
    {24, 19, "", "", "Paksa", 23, GridId::TwentyFiveButtons, 24, 25, 34, "mo", "mo/mo3/mo3-", "mo/mo28/mo28-"},
    {25, 20, "", "", "Paksa", 6, GridId::SixButtons, 0, 0, 14, "de", "de/de2/de2-", "de/de15/de15-"},
    {26, 21, "1-25", "1-25", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 59, "wy", "wy/wy1/wy1-", "wy/wy25/wy25-"},
    {27, 21, "26-50", "26-50", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 59, "wy", "wy/wy26/wy26-",
     "wy/wy50/wy50-"},
    {28, 21, "51-75", "51-75", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 59, "wy", "wy/wy51/wy51-",
     "wy/wy75/wy75-"},
    {29, 21, "76-100", "76-100", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 59, "wy", "wy/wy76/wy76-",
     "wy/wy100/wy100-"},
    {30, 21, "101-125", "101-125", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 59, "wy", "wy/wy101/wy101-",
     "wy/wy128/wy128-"},
    {31, 21, "126-144", "126-144", "Paksa", 24, GridId::TwentyFiveButtons, 25, 25, 59, "wy", "wy/wy129/wy129-",
     "wy/wy175/wy175-"},
    {32, 22, "1-20", "1-20", "Paksa", 20, GridId::TwentyButtons, 0, 0, 39, "ol", "ol/ol1/ol1-", "ol/ol22/ol22-"},
    {33, 22, "21-36", "21-35", "Paksa", 15, GridId::TwentyButtons, 16, 20, 39, "ol", "ol/ol25/ol25-", "ol/ol42/ol42-"},
    {34, 23, "1-25", "1 - 25", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 58, "ut", "ut/ut1/ut1-", "ut/ut25/ut25-"},
    {35, 23, "26-45", "26 - 45", "Paksa", 20, GridId::TwentyFiveButtons, 21, 25, 58, "ut", "ut/ut26/ut26-",
     "ut/ut45/ut45-"},
    {36, 24, "1-25", "1 - 25", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 40, "yoz", "yoz/yoz1/yoz1-",
     "yoz/yoz25/yoz25-"},
    {37, 24, "26-50", "26 - 50", "Paksa", 25, GridId::TwentyFiveButtons, 0, 0, 40, "yoz", "yoz/yoz26/yoz26-",
     "yoz/yoz50/yoz50-"},
    {38, 24, "51-69", "51 - 69", "Paksa", 19, GridId::TwentyFiveButtons, 20, 25, 40, "yoz", "yoz/yoz51/yoz51-",
     "yoz/yoz69/yoz69-"},
    {39, 0, "Quorvia  1 - 25", "39. Quorvia  1 - 25", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q", "q/q1/q1-",
     "q/q25/q25-"},
    {40, 0, "Quorvia  26 - 50", "40. Quorvia  26 - 50", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q26/q26-", "q/q51/q51-"},
    {41, 0, "Quorvia  51 - 75", "41. Quorvia  51 - 75", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q52/q52-", "q/q76/q76-"},
    {42, 0, "Quorvia  76 - 100", "42. Quorvia  76 - 100", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q77/q77-", "q/q101/q101-"},
    {43, 0, "Quorvia  101 - 125", "43. Quorvia  101 - 125", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q102/q102-", "q/q127/q127-"},
    {44, 0, "Quorvia  126 - 150", "44. Quorvia  126 - 150", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q128/q128-", "q/q152/q152-"},
    {45, 0, "Quorvia  151 - 175", "45. Quorvia  151 - 175", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q153/q153-", "q/q178/q178-"},
    {46, 0, "Quorvia  176 - 200", "46. Quorvia  176 - 200", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q179/q179-", "q/q204/q204-"},
    {47, 0, "Quorvia  201 - 225", "47. Quorvia  201 - 225", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q205/q205-", "q/q230/q230-"},
    {48, 0, "Quorvia  226 - 250", "48. Quorvia  226 - 250", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q231/q231-", "q/q258/q258-"},
    {49, 0, "Quorvia  251 - 275", "49. Quorvia  251 - 275", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q259/q259-", "q/q284/q284-"},
    {50, 0, "Quorvia  276 - 300", "50. Quorvia  276 - 300", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q285/q285-", "q/q309/q309-"},
    {51, 0, "Quorvia  301 - 325", "51. Quorvia  301 - 325", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q310/q310-", "q/q336/q336-"},
    {52, 0, "Quorvia  326 - 350", "52. Quorvia  326 - 350", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q337/q337-", "q/q421/q421-"},
    {53, 0, "Quorvia  351 - 375", "53. Quorvia  351 - 375", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q422/q422-", "q/q446/q446-"},
    {54, 0, "Quorvia  376 - 400", "54. Quorvia  376 - 400", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q447/q447-", "q/q471/q471-"},
    {55, 0, "Quorvia  401 - 425", "55. Quorvia  401 - 425", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q472/q472-", "q/q496/q496-"},
    {56, 0, "Quorvia  426 - 450", "56. Quorvia  426 - 450", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q497/q497-", "q/q639/q639-"},
    {57, 0, "Quorvia  451 - 475", "57. Quorvia  451 - 475", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q640/q640-", "q/q664/q664-"},
    {58, 0, "Quorvia  476 - 500", "58. Quorvia  476 - 500", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q665/q665-", "q/q689/q689-"},
    {59, 0, "Quorvia  501 - 525", "59. Quorvia  501 - 525", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q690/q690-", "q/q849/q849-"},
    {60, 0, "Quorvia  526 - 550", "60. Quorvia  526 - 550", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q850/q850-", "q/q909/q909-"},
    {61, 0, "Quorvia  551 - 575", "61. Quorvia  551 - 575", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q910/q910-", "q/q936/q936-"},
    {62, 0, "Quorvia  576 - 600", "62. Quorvia  576 - 600", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q937/q937-", "q/q1024/q1024-"},
    {63, 0, "Quorvia  601 - 625", "63. Quorvia  601 - 625", "Ask", 25, GridId::TwentyFiveButtons, 0, 0, 56, "q",
     "q/q1025/q1025-", "q/q1049/q1049-"},
    {64, 0, "Quorvia  626 - 645", "64. Quorvia  626 - 645", "Ask", 20, GridId::TwentyFiveButtons, 21, 25, 56, "q",
     "q/q1050/q1050-", "q/q1077/q1077-"},
};

// Pictures of topic 1's twelve clips in clip order, used where kTopics gives -1; picture 41 serves
// clips 7 and 8.
const QList<int> kTopicOnePictures = {65, 32, 23, 16, 35, 10, 41, 41, 66, 42, 44, 21};

// Keys at places where the numbering jumps or the key breaks the rule, with the
// neighbours of each rule-breaker.
struct KeyExpect {
    int topic;
    int clip;
    const char* key;
};

// Every key here joins the exception set of EveryTopicLoadsAsListed, so it passes there even where
// it breaks the form, and EveryKeyAsListed checks it at its exact topic and clip.
const KeyExpect kKeys[] = {
    {1, 4, "vu/vu5/vu5-"},           {1, 6, "vu/vu8/vu8-"},           {1, 7, "vu/vu4/vu4-"},
    {1, 8, "vu/vu10/vu10-"},         {5, 10, "yel/yel31/yel31-"},     {5, 11, "yel/yel32/ye32-"},
    {5, 12, "yel/yel34/yel34-"},     {6, 4, "mu/mu10/mu10-"},         {6, 18, "mu/mu24/mu24-"},
    {6, 22, "mu/mu30/mu30-"},        {22, 13, "jorn/jorn13/jorn13-"}, {22, 14, "jorn/jorn24/jorn24-"},
    {22, 25, "jorn/jorn37/jorn37-"}, {23, 1, "jorn/jorn37/jorn37-"},  {23, 2, "jorn/jorn38/jorn38-"},
    {27, 9, "wy/wy34/wy34-"},        {27, 10, "wy/wy35/wy35"},        {27, 11, "wy/wy36/wy36-"},
    {31, 20, "wy/wy169/wy169-"},     {31, 21, "wy/wy172/wy170-"},     {31, 22, "wy/wy173/wy173-"},
    {40, 3, "q/q28/q28-"},           {40, 4, "q/q30/q30-"},           {40, 19, "q/q45/q45-"},
    {46, 1, "q/q179/q179-"},         {46, 2, "q/q180/180-"},          {46, 3, "q/q182/q182-"},
    {52, 5, "q/q341/q341-"},         {52, 6, "q/q401/q401-"},         {52, 7, "q/q403/q403-"},
    {59, 17, "q/q841/q841-"},        {59, 18, "q/q842/q842"},         {59, 19, "q/q843/q843-"},
    {60, 10, "q/q876/q876-"},        {60, 11, "q/q895/q895-"},        {63, 3, "q/q1027/q1027-"},
    {63, 4, "q/q1028/q1028"},        {63, 5, "q/q1029/q1029-"},       {64, 18, "q/q1075/q1075-"},
    {64, 19, "q/q1076/q1076"},       {64, 20, "q/q1077/q1077-"},
};

// The key numbers of every topic in clip order, as listed: "a–b" is every number
// from a to b, a quoted entry a whole key. Topic 16, whose 19 clips share one
// key, is checked on its own.
struct KeyList {
    int topic;
    const char* prefix;
    const char* numbers;
};

// Ranges use an en dash, which keysFromList splits on; an entry written with a hyphen would be
// taken as one number. The raw strings let quoted keys keep their double quotes.
const KeyList kKeyLists[] = {
    {1, "vu", "1–3, 5, 6, 8, 4, 10, 11, 13–15"},
    {2, "ko", R"(2, 4, 5, 7–15, 18–24, 26, 27)"},
    {3, "rim", R"(1–15)"},
    {4, "yel", R"(1–9, 11–21)"},
    {5, "yel", R"(22–31, "yel/yel32/ye32-", 34–42)"},
    {6, "mu", R"(1, 4, 7, 10–27, 30–33)"},
    {7, "mu", R"(34–58)"},
    {8, "mu", R"(59–64, 66)"},
    {9, "go", R"(1–4, 6–8)"},
    {10, "ja", R"(1–12)"},
    {11, "lu", R"(1–9)"},
    {12, "ke", R"(1–20)"},
    {13, "ke", R"(21–25, 27–38)"},
    {14, "vo", R"(1–23)"},
    {15, "ru", R"(1–7)"},
    {17, "ga", R"(1–4)"},
    {18, "ni", R"(1–11)"},
    {19, "hu", R"(1, 2, 4, 6)"},
    {20, "yi", R"(1–20)"},
    {21, "we", R"(1–6)"},
    {22, "jorn", R"(1–13, 24–30, 32, 34–37)"},
    {23, "jorn", R"(37–39, 41–47, 50, 52, 66–72)"},
    {24, "mo", R"(3–16, 18, 20, 22–28)"},
    {25, "de", R"(2, 3, 7, 10, 13, 15)"},
    {26, "wy", R"(1–25)"},
    {27, "wy", R"(26–34, "wy/wy35/wy35", 36–50)"},
    {28, "wy", R"(51–75)"},
    {29, "wy", R"(76–100)"},
    {30, "wy", R"(101–113, 115–121, 123, 124, 126–128)"},
    {31, "wy", R"(129–136, 146, 148–150, 152, 153, 155–158, 160, 169, "wy/wy172/wy170-", 173–175)"},
    {32, "ol", R"(1–18, 20, 22)"},
    {33, "ol", R"(25, 27, 29–31, 33–42)"},
    {34, "ut", R"(1–25)"},
    {35, "ut", R"(26–45)"},
    {36, "yoz", R"(1–25)"},
    {37, "yoz", R"(26–50)"},
    {38, "yoz", R"(51–69)"},
    {39, "q", R"(1–25)"},
    {40, "q", R"(26–28, 30–51)"},
    {41, "q", R"(52–76)"},
    {42, "q", R"(77–101)"},
    {43, "q", R"(102–105, 107–127)"},
    {44, "q", R"(128–152)"},
    {45, "q", R"(153–168, 170–178)"},
    {46, "q", R"(179, "q/q180/180-", 182–204)"},
    {47, "q", R"(205–209, 211–230)"},
    {48, "q", R"(231–251, 253, 256–258)"},
    {49, "q", R"(259, 260, 262–284)"},
    {50, "q", R"(285–309)"},
    {51, "q", R"(310–325, 327–332, 334–336)"},
    {52, "q", R"(337–341, 401, 403–421)"},
    {53, "q", R"(422–446)"},
    {54, "q", R"(447–471)"},
    {55, "q", R"(472–496)"},
    {56, "q", R"(497–500, 618–628, 630–639)"},
    {57, "q", R"(640–664)"},
    {58, "q", R"(665–689)"},
    {59, "q", R"(690–700, 836–841, "q/q842/q842", 843–849)"},
    {60, "q", R"(850, 851, 856, 858, 859, 861, 864, 868, 874, 876, 895–909)"},
    {61, "q", R"(910–928, 930–932, 934–936)"},
    {62, "q", R"(937, 1000–1009, 1011–1024)"},
    {63, "q", R"(1025–1027, "q/q1028/q1028", 1029–1049)"},
    {64, "q", R"(1050–1064, 1067, 1072, 1075, "q/q1076/q1076", 1077)"},
};

// Expands one list into full keys. For prefix vu, "13–15" gives vu/vu13/vu13-, vu/vu14/vu14- and
// vu/vu15/vu15-. A quoted entry loses its first and last character and is kept as it stands. Any
// other entry becomes a single key.
QStringList keysFromList(const KeyList& list)
{
    const QString prefix = QString::fromLatin1(list.prefix);
    const auto key = [&](const QString& n) { return prefix + u'/' + prefix + n + u'/' + prefix + n + u'-'; };
    QStringList keys;
    // Entries are split on a comma followed by one space, so the lists must use exactly that
    // separator.
    for (const QString& entry : QString::fromUtf8(list.numbers).split(QStringLiteral(", "))) {
        if (entry.startsWith(u'"')) {
            keys << entry.mid(1, entry.size() - 2);
        } else if (entry.contains(u'\u2013')) {
            const QStringList ends = entry.split(u'\u2013');
            for (int n = ends[0].toInt(); n <= ends[1].toInt(); ++n)
                keys << key(QString::number(n));
        } else {
            keys << key(entry);
        }
    }
    return keys;
}

// prefix/prefixN/prefixN-, the form of every key but the listed exceptions.
bool followsRule(const QString& key, const QString& prefix)
{
    // The prefix is escaped before it goes into the pattern, and \1 forces the number after the
    // last slash to equal the one in the middle: vu/vu5/vu5- matches, while wy/wy172/wy170- and
    // wy/wy35/wy35 do not.
    const QString p = QRegularExpression::escape(prefix);
    return QRegularExpression(QStringLiteral("^%1/%1(\\d+)/%1\\1-$").arg(p)).match(key).hasMatch();
}

// Adds the range after one space when it is non-empty: with range "1-20" the name becomes "name
// 1-20", and with an empty range the text is returned unchanged.
QString withRange(const QString& text, const char* range)
{
    return *range ? text + u' ' + QString::fromLatin1(range) : text;
}

// Everything a load leaves in the panel, one line per button and slot.
QStringList panelState(const FakeWindow& w)
{
    // The first three lines hold the mode, the title label, and the question box's text with its
    // visibility. Then each button gets one line with its visibility, frame in units, picture
    // cache key, tooltip, slot path and excerpt.
    ClipPanel* panel = w.window->clipPanel();
    QStringList out{clipModeName(w.viewer->state().clipMode()), w.control<QLabel>("ClipTitle1")->text(),
                    panel->tanong()->text() + (panel->tanong()->isHidden() ? " hidden" : " shown")};
    for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
        const ClipButton* b = panel->button(k);
        const QRect r = b->unitsRect();
        out << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8 | %9 | %10")
                   .arg(k)
                   .arg(b->isHidden() ? "hidden" : "shown")
                   .arg(r.left())
                   .arg(r.top())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(b->picture().cacheKey())
                   .arg(b->toolTip(), panel->slot(k).Path, panel->slot(k).Excerpt);
    }
    return out;
}

}  // namespace

// For each topic, derives the expected tooltip and title from the series names, checks the
// catalogue entry, then loads the topic and checks every panel button against the grid and the
// clip data.
TEST(Catalogue, EveryTopicLoadsAsListed)
{
    const Catalogue& catalogue = Catalogue::instance();
    ASSERT_EQ(catalogue.seriesNames().size(), 24);
    QSet<QString> exceptions;
    for (const KeyExpect& e : kKeys)
        exceptions << QString::fromLatin1(e.key);
    const PhotoStore photos;

    FakeWindow w;
    ClipPanel* panel = w.window->clipPanel();
    for (const TopicExpect& e : kTopics) {
        SCOPED_TRACE(e.number);
        const CatalogueTopic& topic = *catalogue.topic(e.number);
        QString tooltip = QString::fromLatin1(e.tooltip);
        QString title = QString::fromLatin1(e.title);
        // Series 0 topics keep their texts as listed, and the others are built from the series
        // name. Topic 6 of series 5 becomes tooltip "name 1-25" and title "6. name 1-25".
        if (e.series > 0) {
            const QString name = catalogue.seriesNames().at(e.series - 1);
            tooltip = withRange(name, e.tooltip);
            title = withRange(QStringLiteral("%1. %2").arg(e.number).arg(name), e.title);
        }
        EXPECT_EQ(topic.number, e.number);
        EXPECT_EQ(topic.tooltip, tooltip);
        EXPECT_EQ(topic.title, title);
        EXPECT_EQ(clipModeName(topic.mode), e.mode);
        EXPECT_EQ(topic.layout, e.layout);
        // ASSERT, because the loop below reads topic.clips up to e.clips.
        ASSERT_EQ(topic.clips.size(), e.clips);

        w.viewer->loadTopic(e.number);
        EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), e.mode);
        EXPECT_EQ(w.control<QLabel>("ClipTitle1")->text(), title);
        EXPECT_EQ(panel->slot(1).Path, e.firstKey);
        EXPECT_EQ(panel->slot(e.clips).Path, e.lastKey);
        const int capacity = clipGrid(e.layout).capacity();
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            SCOPED_TRACE(k);
            const ClipButton* b = panel->button(k);
            // With hiddenFirst and hiddenLast both 0 the range is empty, because k starts at 1.
            // Topic 9, 7 clips in an 8-place grid, hides only button 8.
            EXPECT_EQ(b->isHidden(), k >= e.hiddenFirst && k <= e.hiddenLast);
            // A button is parked exactly when it lies beyond the grid's capacity: from button 9 on
            // for topic 9, and from 26 on for a 25-place grid.
            EXPECT_EQ(b->unitsRect().top() == ClipPanel::ParkedTop, k > capacity);
            if (k > e.clips) {
                EXPECT_TRUE(panel->slot(k).Path.isEmpty());
                EXPECT_TRUE(panel->slot(k).Excerpt.isEmpty());
                continue;
            }
            const CatalogueClip& clip = topic.clips.at(k - 1);
            EXPECT_EQ(clip.picture, e.picture >= 0 ? e.picture : kTopicOnePictures.at(k - 1));
            EXPECT_EQ(b->picture().toImage(), photos.Photo(clip.picture).toImage());
            EXPECT_EQ(b->toolTip(), clip.title);
            EXPECT_EQ(panel->slot(k).Path, clip.key);
            EXPECT_EQ(panel->slot(k).Excerpt, clip.excerpt);
            // A key must either follow the form for this topic's prefix or be one of the listed
            // exceptions.
            EXPECT_TRUE(followsRule(clip.key, QString::fromLatin1(e.prefix)) || exceptions.contains(clip.key))
                << clip.key.toStdString();
        }
    }
}

TEST(Catalogue, EveryKeyAsListed)
{
    const Catalogue& catalogue = Catalogue::instance();
    for (const KeyExpect& e : kKeys)
        EXPECT_EQ(catalogue.topic(e.topic)->clips.at(e.clip - 1).key, e.key) << e.topic << "/" << e.clip;

    // Each topic's keys in clip order must equal the expanded list, which pins the order as well
    // as the set.
    for (const KeyList& list : kKeyLists) {
        QStringList keys;
        for (const CatalogueClip& clip : catalogue.topic(list.topic)->clips)
            keys << clip.key;
        EXPECT_EQ(keys, keysFromList(list)) << "topic " << list.topic;
    }

    for (const CatalogueClip& clip : catalogue.topic(16)->clips)
        EXPECT_EQ(clip.key, "zolt/zolt1/zolt1-") << "all clips of topic 16 play one recording";

    QStringList topicNine;
    for (const CatalogueClip& clip : catalogue.topic(9)->clips)
        topicNine << clip.key;
    // Topic 9 is written out in full as a cross-check of the list form: number 5 is skipped.
    EXPECT_EQ(topicNine, QStringList({"go/go1/go1-", "go/go2/go2-", "go/go3/go3-", "go/go4/go4-", "go/go6/go6-",
                                      "go/go7/go7-", "go/go8/go8-"}));
}

// Walks all topics once. Question numbers run on across the Ask topics, so each Ask clip's title
// is its running number and its excerpt starts with that number and a dot.
TEST(Catalogue, Totals)
{
    const Catalogue& catalogue = Catalogue::instance();
    int clips = 0, titles = 0, excerpts = 0, questions = 0, question = 0;
    QSet<QString> keys;
    QMap<int, int> topicsPerCapacity;
    for (int n = 1; n <= Catalogue::TopicCount; ++n) {
        SCOPED_TRACE(n);
        const CatalogueTopic& topic = *catalogue.topic(n);
        const int capacity = clipGrid(topic.layout).capacity();
        ++topicsPerCapacity[capacity];
        // Every topic holds at least 4 clips and no more than its grid's capacity.
        EXPECT_GE(topic.clips.size(), 4);
        EXPECT_LE(topic.clips.size(), capacity);
        EXPECT_TRUE(topic.title.startsWith(QStringLiteral("%1. ").arg(n)));
        for (const CatalogueClip& clip : topic.clips) {
            ++clips;
            keys << clip.key;
            if (topic.mode == ClipMode::Paksa) {
                titles += !clip.title.isEmpty();
                excerpts += clip.excerpt.startsWith(u"EXCERPT: ");
            } else {
                ++question;
                EXPECT_EQ(clip.title, QString::number(question));
                questions += clip.excerpt.startsWith(QStringLiteral("%1. ").arg(question));
            }
        }
    }
    // 1320 clips: 645 questions (25 topics of 25, plus 20) and 675 programme clips, each of which
    // has a title. 674 programme excerpts carry the prefix; the other clip is topic 6 clip 18,
    // whose excerpt is empty.
    EXPECT_EQ(clips, 1320);
    // 1320 − 1301 = 19 repeats: topic 16's 19 clips share one key (18 repeats), and jorn37 ends
    // topic 22 and starts topic 23 (one more).
    EXPECT_EQ(keys.size(), 1301);
    EXPECT_EQ(titles, 675);
    EXPECT_EQ(excerpts, 674);
    EXPECT_EQ(questions, 645);
    // 4 + 1 + 2 + 1 + 3 + 8 + 45 = 64 topics, counted by grid capacity.
    EXPECT_EQ(topicsPerCapacity, (QMap<int, int>{{6, 4}, {8, 1}, {10, 2}, {12, 1}, {15, 3}, {20, 8}, {25, 45}}));

    const QStringList& series = catalogue.seriesNames();
    // The 24 series names are distinct, and none is empty.
    EXPECT_EQ(QSet<QString>(series.begin(), series.end()).size(), 24);
    EXPECT_FALSE(series.contains(QString()));
}

// Among the programme topics 1 to 38, clips with identical non-empty excerpts form a group, and
// the groups must match the listed parts. For a topic not in the map, value gives an empty list,
// which requires that no excerpt is shared.
TEST(Catalogue, OnlyThePartsOfOneProgrammeShareAnExcerpt)
{
    const QMap<int, QList<QList<int>>> shared = {
        {1, {{7, 8}}},    {16, {{10, 11}}}, {22, {{19, 20}}}, {23, {{1, 2, 3}, {5, 6, 7}, {9, 10}}},
        {32, {{13, 14}}}, {37, {{1, 2}}},
    };
    const Catalogue& catalogue = Catalogue::instance();
    for (int n = 1; n <= 38; ++n) {
        SCOPED_TRACE(n);
        QMap<QString, QList<int>> byText;
        QSet<QString> titles;
        const QList<CatalogueClip>& clips = catalogue.topic(n)->clips;
        for (int k = 1; k <= clips.size(); ++k) {
            if (!clips.at(k - 1).excerpt.isEmpty())
                byText[clips.at(k - 1).excerpt] << k;
            titles << clips.at(k - 1).title;
        }
        QList<QList<int>> groups;
        for (const QList<int>& g : byText)
            if (g.size() > 1)
                groups << g;
        // byText iterates in text order, so the groups are sorted before the comparison; the clip
        // numbers inside a group are already ascending.
        std::sort(groups.begin(), groups.end());
        EXPECT_EQ(groups, shared.value(n));
        EXPECT_EQ(titles.size(), clips.size()) << "each clip of a topic has a title of its own";
    }

    // Topic 6 clip 18 has no excerpt: its slot's Excerpt stays empty.
    EXPECT_TRUE(catalogue.topic(6)->clips.at(17).excerpt.isEmpty());
    FakeWindow w;
    w.viewer->loadTopic(6);
    ClipPanel* panel = w.window->clipPanel();
    // The empty excerpt reaches the panel as an empty slot Excerpt while the path is still set,
    // and the neighbouring slots keep theirs.
    EXPECT_EQ(panel->slot(18).Path, "mu/mu24/mu24-");
    EXPECT_TRUE(panel->slot(18).Excerpt.isEmpty());
    EXPECT_FALSE(panel->slot(17).Excerpt.isEmpty());
    EXPECT_FALSE(panel->slot(19).Excerpt.isEmpty());
}

TEST(Catalogue, LoadingATopicTwiceLeavesWhatLoadingItOnceLeaves)
{
    // A fresh window per topic; the five numbers cover grids of 12, 25, 6 and 20 places and the
    // last topic.
    for (int n : {1, 8, 17, 33, 64}) {
        SCOPED_TRACE(n);
        FakeWindow w;
        w.viewer->loadTopic(n);
        const QStringList once = panelState(w);
        w.viewer->loadTopic(n);
        EXPECT_EQ(panelState(w), once);
    }
}

TEST(Catalogue, SwitchingBetweenProgrammesAndQuestions)
{
    FakeWindow w;  // start-up has loaded topic 1
    ClipPanel* panel = w.window->clipPanel();
    // Player URLs are recorded before any load, so the test can show that loads leave the player
    // untouched.
    const QStringList urls = w.fakes.player->urls;
    w.fakes.webBrowser1->setVisible(true);
    panel->tanong()->setText(QStringLiteral("earlier question"));
    w.viewer->state().setQuestionShown(true);

    w.viewer->loadTopic(39);
    EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), "Ask");
    EXPECT_EQ(w.control<QLabel>("ClipTitle1")->text(), "39. Quorvia  1 - 25");
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(panel->button(k)->toolTip(), QString::number(k));
        EXPECT_TRUE(panel->slot(k).Excerpt.startsWith(QStringLiteral("%1. ").arg(k))) << k;
    }
    EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
    EXPECT_TRUE(panel->tanong()->isHidden());
    EXPECT_TRUE(panel->tanong()->text().isEmpty());
    EXPECT_EQ(w.fakes.player->urls, urls) << "a load leaves the player alone";

    w.viewer->loadTopic(40);
    // Question numbers continue from topic 39: topic 40 clip 19 is question 25 + 19 = 44, though
    // its key number is 45.
    EXPECT_EQ(panel->button(19)->toolTip(), "44");
    EXPECT_EQ(panel->slot(19).Path, "q/q45/q45-");
    EXPECT_TRUE(panel->slot(19).Excerpt.startsWith(u"44. "));

    // Buttons a smaller topic leaves unused keep the tooltips of the earlier load,
    // hidden inside the grid or parked above it.
    w.viewer->loadTopic(17);
    EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), "Paksa");
    EXPECT_TRUE(panel->button(5)->isHidden());
    // "30" is topic 40's clip 5 (25 + 5), and the "35" below is its clip 10.
    EXPECT_EQ(panel->button(5)->toolTip(), "30");
    EXPECT_EQ(panel->button(10)->unitsRect().top(), ClipPanel::ParkedTop);
    EXPECT_EQ(panel->button(10)->toolTip(), "35");
    EXPECT_TRUE(panel->slot(5).Path.isEmpty());
}

// Starting from topic 17 with browser 1 shown, each out-of-range number must leave the whole panel
// state and the page as they were.
TEST(Catalogue, LoadingANumberOutsideTheCatalogueChangesNothing)
{
    FakeWindow w;
    w.viewer->loadTopic(17);
    w.fakes.webBrowser1->setVisible(true);
    const QStringList before = panelState(w);
    for (int n : {0, -1, 65, 1000}) {
        w.viewer->loadTopic(n);
        EXPECT_EQ(panelState(w), before) << n;
    }
    EXPECT_FALSE(w.fakes.webBrowser1->isHidden()) << "a refused load hides no pane";
}
