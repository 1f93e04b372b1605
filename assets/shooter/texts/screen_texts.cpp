/*
 * Holds the fixed wording of the shooter's screens as constant UTF-16 strings; nothing here
 * computes anything. The header must be included because its extern declarations give these
 * constants external linkage, which a const at namespace scope lacks by default. Its counts also
 * size the arrays: an entry too many does not compile, while one too few leaves a null pointer at
 * the end. Lines are broken by hand with '\n', so any edit has to keep to the widths and line
 * counts given there.
 */
#include "assets/shooter/texts/screen_texts.h"

namespace korvane {

// Neighbouring literals join into one string, so only the comma after a paragraph ends it. Without
// one, two paragraphs merge, the later ones move down an index and the ninth pointer is null. An
// empty line counts towards the limit: the last paragraph takes 7 of its 9 lines.
const char16_t* const kStoryTexts[kStoryParagraphs] = {
    u"In the 23rd century mankind learned\n"
    u"to reshape whole worlds. Mars, Venus\n"
    u"and the moons of Jupiter were terra-\n"
    u"-formed one after another, and the\n"
    u"first colonies took root under skies\n"
    u"that people had made themselves.",

    u"For four hundred years the colonies\n"
    u"grew rich. Ships carried ore, water\n"
    u"and grain between the planets, and\n"
    u"the Federation of Earth ruled them\n"
    u"all from its towers by the sea.",

    u"In 2688 the Jupiter colony stopped\n"
    u"its shipments and declared itself\n"
    u"free. Its governor, General Vask,\n"
    u"sealed the gates of Callisto and\n"
    u"built a great fleet in secret, deep\n"
    u"in the clouds of the giant planet.",

    u"In 2714 the fleet of Jupiter struck.\n"
    u"The stations over Earth fell in one\n"
    u"night, and cities burned from the\n"
    u"southern coasts to the Arctic. The\n"
    u"Federation fleet fought back, but\n"
    u"ship for ship it was outgunned.",

    u"The war dragged on for twelve years.\n"
    u"Every new Federation ship was met by\n"
    u"two from Jupiter. Hope grew thin,\n"
    u"and the colonies still loyal to\n"
    u"Earth began to waver.",

    u"In a hidden yard on the far side of\n"
    u"the Moon, engineers built a last an-\n"
    u"-swer: a small, fast strike craft with\n"
    u"a drive that could cross the solar\n"
    u"system in days. They named it\n"
    u"\"Korvane\".",

    u"Only three of these craft were ever\n"
    u"finished, and each needed a pilot\n"
    u"who could fly by instinct alone.\n"
    u"Thousands applied. One was chosen.\n"
    u"\n"
    u"That pilot is you.",

    u"Your orders are simple: break the\n"
    u"siege of Earth, cross the void to\n"
    u"Jupiter, and carry the fight into\n"
    u"the heart of the rebel fortress.\n"
    u"\n"
    u"You will fly alone.",

    u"The fate of Earth and of every colony\n"
    u"rests on your skill. Millions will\n"
    u"watch the sky for your return.\n"
    u"\n"
    u"Fly well, pilot. Do not let us down.\n"
    u"\n"
    u"Good luck!",
};

// Shares its index with kMissionTexts, so a change of order has to be made in both arrays.
const char16_t* const kMissionTitles[kMissions] = {u"Earth Mission", u"Space Mission", u"Jupiter Mission",
                                                   u"Last Mission"};

const char16_t* const kMissionTexts[kMissions] = {
    u"Rebel carriers have broken through\n"
    u"the orbital line, and their fighters\n"
    u"are over the sea. Take off at once,\n"
    u"defend the coast and drive the\n"
    u"attack back into space.",

    u"Earth is saved, but the rebel fleet\n"
    u"regroups beyond the Moon. Fly the\n"
    u"\"Korvane\" out through the asteroid\n"
    u"fields to Jupiter and clear a path\n"
    u"for the Federation fleet.",

    u"Dive into the atmosphere of Jupiter.\n"
    u"Fly low through the storm clouds,\n"
    u"slip past the floating guns and\n"
    u"reach the main compound of the\n"
    u"rebels.",

    u"This is the last mission. Enter the\n"
    u"main fortress of Jupiter, destroy\n"
    u"everything inside it and bring down\n"
    u"General Vask. There is no way back.\n"
    u"\n"
    u"Good luck, pilot.",
};

// The first text already fills its 8 lines, counting the empty one, so a longer version needs
// words taken out elsewhere.
const char16_t* const kEndingTexts[2] = {
    u"The fortress of Jupiter is in ruins.\n"
    u"Without their general the rebel\n"
    u"fleets lay down their arms one by\n"
    u"one, and the guns fall silent from\n"
    u"Mars to Callisto.\n"
    u"\n"
    u"After fourteen years the war is\n"
    u"over.",

    u"On Earth you receive the Star of\n"
    u"the Federation, its highest award.\n"
    u"The colonies return to peace, and\n"
    u"the sky is quiet once again.",
};

// A new credit needs kStaffCredits raised as well. The blanks that end some titles are part of the
// strings and count in their length.
const StaffCredit kStaffRoll[kStaffCredits] = {
    {u"Program", u"Tomas Ferrell"},         {u"Graphic", u"Blue Lantern"},
    {u"Music ", u"Nightjar"},               {u"Game Design ", u"Irena Molnar"},
    {u"Scenario", u"Oskar Lindqvist"},      {u"Map Editor", u"Mira Castell"},
    {u"Special Thanks 2", u"our families"},
};

// The two leading breaks put the company two lines down; trimming them would move it up.
const char16_t* const kStaffRollCompany = u"\n\nHalcyon Soft 2001";

const char16_t* const kCreditsNotice = u"Korvane. Copyright 2001 Halcyon Soft.\nAll rights reserved.";
const char16_t* const kCreditsLines = u"\n\nMade by Halcyon Soft 2001\n\nArt by Blue Lantern";
// The blanks sit in cells 3 and 11, counted from 0, where the dots are drawn. A name of another
// length moves the second blank and needs the drawn dot moved too.
const char16_t* const kCreditsWebAddress = u"www halcyon example";
const char16_t* const kCreditsStudioAddress = u"www.bluelantern.example";

}  // namespace korvane
