// The address carries the build as its code (#VX1-…), so a link opens the build it was copied from. A code the
// model refuses leaves the build as it is and says why.
import { t } from './language.js';

export function codeInAddress() {
  const raw = location.hash.replace(/^#/, '');
  let text = raw;
  try {
    text = decodeURIComponent(raw);
  } catch {
    // a broken escape: the model is given the text as it stands, and says what is wrong with it
  }
  return text.trim() || null;
}

// Keeps the address on the build from now on; returns the opening of the code the address held when the page came,
// for the page to run once the default build is shown.
export function followAddress(session) {
  let written = null;
  const open = (code) => {
    if (!code || code === written) return;
    const result = session.core.applyCode(code);
    session.redraw();
    if (!result.ok) session.showNotice(`${t('badLinkCode')} ${result.refusal}`, 'error');
  };
  const arrived = codeInAddress();
  session.afterDraw.push((state) => {
    if (!state.code || state.code === codeInAddress()) return;
    written = state.code;
    history.replaceState(null, '', `#${state.code}`);
  });
  window.addEventListener('hashchange', () => open(codeInAddress()));
  return () => open(arrived);
}

export function enableCopyLink(session) {
  const button = document.getElementById('copy-link');
  session.afterDraw.push((state) => { button.disabled = !state.code; });
  button.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      session.showNotice(t('linkCopied'));
    } catch {
      session.showNotice(location.href);  // no clipboard here: the link to copy by hand
    }
  });
}
