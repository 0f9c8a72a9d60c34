#pragma once

class QDialog;

namespace vornik {

// Runs a box modally above every window, those that stay on top included: a question asked while
// the start window, the progress banner or an editor is shown must not open hidden behind them.
int ExecAboveAll(QDialog &dialog);

} // namespace vornik
