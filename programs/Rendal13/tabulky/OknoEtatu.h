#pragma once

class QWidget;
class RendalContext;
class TLesniCelek;

// The felling-indicators window "TFRendalEt": the felling indicators page
// on a landscape picture, "Tisk", "Výše těžeb a ukazatelé ZU" opening the
// dialog of the maximum fellings, and "&Návrat".

/// "Těžební ukazatelé": after the computed-unit check ("Dosud nebyl
/// proveden výpočet !!!" and nullptr when it fails) the window, captioned
/// with the unit name.
QWidget *NahledEtatu(RendalContext &kontext, TLesniCelek *celek);
