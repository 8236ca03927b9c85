// The parental gate of the page: stands before anything that leaves the game (the shared
// picture), as the Android host's does. A grown-up types the sum of two two-digit numbers
// whose ones carry, which a child of 4 to 8 can neither do nor hit by chance; a wrong answer
// closes it, and no new one opens for a few seconds. One gate at a time.
'use strict';

var GGPGate = {
  kRetryBlockMs: 5000,
  open: false,
  blockedUntil: 0,
  pending: null,

  // The words in the game's eleven languages, English for any other; {a} and {b} are the terms.
  kTexts: {
    zh: ['请家长帮忙', '{a} + {b} 等于多少？请输入答案。', '确定', '取消'],
    fr: ['Demande à un adulte', 'Combien font {a} + {b} ? Tapez la réponse.', 'OK', 'Annuler'],
    de: ['Frag einen Erwachsenen', 'Wie viel ist {a} + {b}? Bitte das Ergebnis eingeben.', 'OK', 'Abbrechen'],
    es: ['Pide ayuda a un adulto', '¿Cuánto es {a} + {b}? Escribe el resultado.', 'Aceptar', 'Cancelar'],
    ru: ['Попроси взрослого', 'Сколько будет {a} + {b}? Введите ответ.', 'ОК', 'Отмена'],
    ko: ['어른에게 물어보세요', '{a} + {b} 는 얼마입니까? 답을 입력하세요.', '확인', '취소'],
    ja: ['おとなの人にきいてね', '{a} + {b} はいくつですか？答えを入力してください。', 'OK', 'キャンセル'],
    nl: ['Vraag het een volwassene', 'Hoeveel is {a} + {b}? Typ het antwoord.', 'OK', 'Annuleren'],
    ar: ['اطلب من شخص بالغ', 'كم يساوي {a} + {b}؟ اكتب الجواب.', 'موافق', 'إلغاء'],
    hi: ['किसी बड़े से पूछें', '{a} + {b} कितना होता है? उत्तर लिखें।', 'ठीक है', 'रद्द करें'],
    en: ['Ask a grown-up', 'What is {a} + {b}? Type the answer.', 'OK', 'Cancel'],
  },

  texts: function () {
    const language = String(navigator.language || 'en').slice(0, 2).toLowerCase();
    return GGPGate.kTexts[language] || GGPGate.kTexts.en;
  },

  // Two numbers from 22 to 79 whose ones carry.
  question: function () {
    const below = function (n) {
      return Math.floor(Math.random() * n);
    };
    const onesA = 2 + below(8);
    const onesB = 10 - onesA + below(onesA);
    return [(2 + below(6)) * 10 + onesA, (2 + below(6)) * 10 + onesB];
  },

  isAnswer: function (terms, typed) {
    const text = String(typed).trim();
    return /^[0-9]{1,4}$/.test(text) && Number(text) === terms[0] + terms[1];
  },

  mayAsk: function () {
    return !GGPGate.open && Date.now() >= GGPGate.blockedUntil;
  },

  // Runs `then` only after a right answer. Asked again while a gate is open, the open gate
  // stands for the newer request (a second share offers the newer picture); after a wrong
  // answer nothing is asked until the block ends.
  ask: function (then) {
    if (GGPGate.open) {
      GGPGate.pending = then;
      return false;
    }
    if (!GGPGate.mayAsk()) {
      console.log('game: the parental gate waits after a wrong answer');
      return false;
    }
    GGPGate.pending = then;
    const terms = GGPGate.question();
    const words = GGPGate.texts();
    GGPGate.open = true;

    const veil = document.createElement('div');
    veil.id = 'ggp-gate';
    veil.setAttribute('role', 'dialog');
    veil.setAttribute('aria-modal', 'true');
    const box = document.createElement('form');
    box.className = 'ggp-gate-box';
    const title = document.createElement('h2');
    title.textContent = words[0];
    const asked = document.createElement('p');
    asked.className = 'ggp-gate-question';
    asked.textContent = words[1].replace('{a}', terms[0]).replace('{b}', terms[1]);
    const answer = document.createElement('input');
    answer.type = 'text';
    answer.inputMode = 'numeric';
    answer.autocomplete = 'off';
    answer.maxLength = 4;
    const ok = document.createElement('button');
    ok.type = 'submit';
    ok.className = 'ggp-gate-ok';
    ok.textContent = words[2];
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.className = 'ggp-gate-cancel';
    cancel.textContent = words[3];
    const buttons = document.createElement('div');
    buttons.className = 'ggp-gate-buttons';
    buttons.append(cancel, ok);
    box.append(title, asked, answer, buttons);
    veil.append(box);

    const close = function () {
      GGPGate.open = false;
      GGPGate.pending = null;
      veil.remove();
    };
    box.addEventListener('submit', function (event) {
      event.preventDefault();
      const right = GGPGate.isAnswer(terms, answer.value);
      const then = GGPGate.pending;
      close();
      if (right) {
        then();
      } else {
        GGPGate.blockedUntil = Date.now() + GGPGate.kRetryBlockMs;
      }
    });
    cancel.addEventListener('click', close);
    // The game's canvas must not take the grown-up's touches and keys meanwhile.
    for (const kind of ['pointerdown', 'pointerup', 'pointermove', 'keydown']) {
      veil.addEventListener(kind, function (event) {
        event.stopPropagation();
      });
    }
    document.body.append(veil);
    answer.focus();
    return true;
  },
};
window.ggpGate = GGPGate;
