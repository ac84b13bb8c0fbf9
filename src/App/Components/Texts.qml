pragma Singleton
import QtQml
import Pelimora

// The one way a screen gets an interface text: the string table's text for
// a key in the language in force (the key itself where the table has none).
// A binding that calls tr() follows a change of language.
QtObject {
    function tr(key) {
        return App.rootView.localized(key, App.rootView.languageKey)
    }
}
