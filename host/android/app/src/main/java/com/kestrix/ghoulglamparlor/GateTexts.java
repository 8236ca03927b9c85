package com.kestrix.ghoulglamparlor;

/** The parental gate's words in the game's eleven languages; English for any other. */
final class GateTexts {
  final String title;
  // Takes the two numbers (%1$d, %2$d).
  final String question;
  final String ok;
  final String cancel;

  private GateTexts(String title, String question, String ok, String cancel) {
    this.title = title;
    this.question = question;
    this.ok = ok;
    this.cancel = cancel;
  }

  static final String[] LANGUAGES = {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"};

  static GateTexts forLanguage(String language) {
    switch (language == null ? "" : language) {
      case "zh":
        return new GateTexts("请家长帮忙", "%1$d + %2$d 等于多少？请输入答案。", "确定", "取消");
      case "fr":
        return new GateTexts(
            "Demande à un adulte", "Combien font %1$d + %2$d ? Tapez la réponse.", "OK", "Annuler");
      case "de":
        return new GateTexts(
            "Frag einen Erwachsenen", "Wie viel ist %1$d + %2$d? Bitte das Ergebnis eingeben.", "OK",
            "Abbrechen");
      case "es":
        return new GateTexts(
            "Pide ayuda a un adulto", "¿Cuánto es %1$d + %2$d? Escribe el resultado.", "Aceptar",
            "Cancelar");
      case "ru":
        return new GateTexts(
            "Попроси взрослого", "Сколько будет %1$d + %2$d? Введите ответ.", "ОК", "Отмена");
      case "ko":
        return new GateTexts("어른에게 물어보세요", "%1$d + %2$d 는 얼마입니까? 답을 입력하세요.", "확인", "취소");
      case "ja":
        return new GateTexts("おとなの人にきいてね", "%1$d + %2$d はいくつですか？答えを入力してください。", "OK", "キャンセル");
      case "nl":
        return new GateTexts(
            "Vraag het een volwassene", "Hoeveel is %1$d + %2$d? Typ het antwoord.", "OK", "Annuleren");
      case "ar":
        return new GateTexts("اطلب من شخص بالغ", "كم يساوي %1$d + %2$d؟ اكتب الجواب.", "موافق", "إلغاء");
      case "hi":
        return new GateTexts(
            "किसी बड़े से पूछें", "%1$d + %2$d कितना होता है? उत्तर लिखें।", "ठीक है", "रद्द करें");
      default:
        return new GateTexts("Ask a grown-up", "What is %1$d + %2$d? Type the answer.", "OK", "Cancel");
    }
  }
}
