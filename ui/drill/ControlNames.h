#pragma once
#include <array>

// The drill window's controls by role, with the names they carry in the
// window's layout. A control's object name is its layout name, followed in
// a seat's row by "_" and the seat's index from 0 (the digit keys share
// one name, DigitKey, indexed as DigitKeyIndex says). Whoever compares the
// window with its layout reads the names here; the code uses the roles.
namespace mirute::layout {

// The window and what is on it once.
inline constexpr const char* Window = "Form1";
inline constexpr const char* BoardCanvas = "Picture1";
inline constexpr const char* Heading = "Label1";              // "つぎの問だいをしましょう。"
inline constexpr const char* ViewerButton = "Command20";       // "学習記録を見る"
inline constexpr const char* QuitButton = "Command8";          // "終わる"
inline constexpr const char* TopPicture = "Picture2";          // the pictures at the right
inline constexpr const char* MiddlePicture = "Picture3";
inline constexpr const char* BottomPicture = "Picture4";

// A seat's row: the problem area.
inline constexpr const char* RemainderLabel = "Label4";        // "あまり"
inline constexpr const char* QuotientBox = "Text1";
inline constexpr const char* RemainderBox = "Text3";
inline constexpr const char* Keypad = "Picture6";
inline constexpr const char* DigitKey = "Command6";
inline constexpr const char* PointKey = "Command11";           // "．"
inline constexpr const char* EraseKey = "Command7";            // "けす"
inline constexpr const char* CheckButton = "Command5";         // "ﾁｪｯｸ"
inline constexpr const char* RecallButton = "Command15";       // "前解答"
inline constexpr const char* MenuButton = "Command18";         // "メニュー"
inline constexpr const char* Mark = "Mark";                    // not in the layout: the mark for a screen reader
inline constexpr const char* RightAnswerLabel = "Label5";
inline constexpr const char* WorkedDivisionButton = "Command22";   // "やりかた"
inline constexpr const char* WorkedDivisionPanel = "Picture10";

// A seat's row: the level menu, the sign-in panel and the result pictures.
inline constexpr const char* LevelMenu = "Picture5";
// The level menu's buttons, in the order of LevelButtons.
inline constexpr std::array<const char*, 9> LevelButtons = {"Command1",  "Command3",  "Command4",
                                                            "Command9",  "Command12", "Command13",
                                                            "Command16", "Command17", "Command14"};
inline constexpr const char* SignInPanel = "Picture8";
inline constexpr const char* SignInPrompt = "Label3";
inline constexpr const char* NameBox = "Text2";
inline constexpr const char* QuestionCountFrame = "Frame1";     // "出題数"
inline constexpr const char* FiveQuestions = "Option1";
inline constexpr const char* EightQuestions = "Option2";
inline constexpr const char* TenQuestions = "Option3";
inline constexpr const char* StartButton = "Command19";        // "スタート"
inline constexpr const char* ResultPicture = "Picture7";
inline constexpr const char* ScoreLabel = "Label2";
inline constexpr const char* ResultMenuButton = "Command2";     // "メニュー"
inline constexpr const char* ReviewButton = "Command21";       // "まちがいなおし"
inline constexpr const char* AllRightPicture = "Picture9";
inline constexpr const char* AllRightMenuButton = "Command10";  // "メニュー"

// The pupils' record viewer.
inline constexpr const char* ViewerFileList = "File1";
inline constexpr const char* ViewerText = "Text1";
inline constexpr const char* ViewerBackButton = "Command1";     // "もどる"

}  // namespace mirute::layout
